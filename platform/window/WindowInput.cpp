/*
 * Translates SDL window events into the game's touches, swipes, taps and back key. Handle takes
 * one event at a time, and EndOfEvents must follow the frame's last one, or a drag is not reported
 * until the button is released. A held mouse button lives in finger_ from Press to Release, and
 * move_ holds its latest position not yet passed on.
 */
#include "platform/window/WindowInput.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/TouchStroke.h"
#include "platform/loop/Application.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

// Unit directions with y pointing up, as on the game's screen. Other keys give no value.
std::optional<Vector2> SwipeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT:
        case SDLK_a:
            return Vector2(-1.f, 0.f);
        case SDLK_RIGHT:
        case SDLK_d:
            return Vector2(1.f, 0.f);
        case SDLK_UP:
        case SDLK_w:
            return Vector2(0.f, 1.f);
        case SDLK_DOWN:
        case SDLK_s:
            return Vector2(0.f, -1.f);
        default:
            return std::nullopt;
    }
}

}  // namespace

// The y axis turns over, as windows count from the top. With a 1000 by 2000 screen in a 500 by
// 1000 window, (100, 250) becomes (200, 1500), and ToWindow leads back. The window's size must not
// be zero.
Vector2 WindowInput::ToScreen(Vector2 windowPoint, Vector2 windowSize) {
    return Vector2(windowPoint.x * float(Screen::width()) / windowSize.x,
                   (windowSize.y - windowPoint.y) * float(Screen::height()) / windowSize.y);
}

Vector2 WindowInput::ToWindow(Vector2 screenPoint, Vector2 windowSize) {
    return Vector2(screenPoint.x * windowSize.x / float(Screen::width()),
                   windowSize.y - screenPoint.y * windowSize.y / float(Screen::height()));
}

void WindowInput::Handle(const SDL_Event& event, Vector2 windowSize) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Press(ToScreen(Vector2(float(event.button.x), float(event.button.y)), windowSize));
            break;
        case SDL_MOUSEMOTION:
            // Motion without a held button is ignored. Each new position replaces the last, and
            // EndOfEvents sends what remains.
            if (finger_)
                move_ = ToScreen(Vector2(float(event.motion.x), float(event.motion.y)), windowSize);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Release(
                    ToScreen(Vector2(float(event.button.x), float(event.button.y)), windowSize));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            break;
        default:
            break;
    }
}

void WindowInput::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // The back key follows the physical key; the others act once per press.
    if (key == SDLK_ESCAPE) {
        // Holding the key gives one down and one up, without the repeats in between.
        if (event.key.repeat) return;
        if (event.type == SDL_KEYDOWN)
            Input::InjectKeyDown("escape");
        else
            Input::InjectKeyUp("escape");
        return;
    }
    if (event.type != SDL_KEYDOWN || event.key.repeat) return;
    if (auto direction = SwipeOf(key))
        TouchStroke::Swipe(*direction);
    else if (key == SDLK_SPACE)
        Input::InjectTap(Vector2(Screen::width() / 2.f, Screen::height() / 2.f));
}

void WindowInput::Press(Vector2 position) {
    if (finger_) return;
    InputSystem* system = InputSystem::Current();
    // With no input system finger_ stays empty, so the moves and the release that follow are
    // ignored too.
    if (!system) return;
    // The id is kept until release, so that the moves and the end reach the same touch as its
    // beginning.
    finger_ = system->FreeFingerId();
    move_.reset();
    Input::InjectTouch(*finger_, TouchPhase::Began, position);
}

void WindowInput::Release(Vector2 position) {
    if (!finger_) return;
    // A waiting move goes out before the end, so the drag's last step isn't lost or delivered
    // after its touch is over. finger_ is cleared last because this call still needs it.
    EndOfEvents();
    Input::InjectTouch(*finger_, TouchPhase::Ended, position);
    finger_.reset();
}

void WindowInput::EndOfEvents() {
    if (finger_ && move_) Input::InjectTouch(*finger_, TouchPhase::Moved, *move_);
    move_.reset();
}

}  // namespace platform
