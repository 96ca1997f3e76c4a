/*
 * Feeds hand-made SDL events to WindowInput and checks what the game then sees through Input and
 * Application. Handle takes an event with the window's size, EndOfEvents closes a batch of mouse
 * events, and each world step lets the game see the next state. Arrow keys are held against
 * scripted swipes recorded the same way. Input and Application are read through static calls, so
 * each test first makes a fresh TestWorld.
 */
#include "platform/window/WindowInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/TouchStroke.h"
#include "platform/loop/Application.h"
#include "platform/testing/TestWorld.h"

namespace platform::testing {
namespace {

// The default window on the 1080×1920 reference screen: half size, y down.
const Vector2 kWindow(540.f, 960.f);

struct MappingCase {
    Vector2 window, windowPoint, screenPoint;
};

TEST(WindowInputMapping, TheReferenceScreenFillsTheWindowFromTheBottomLeft) {
    TestWorld world;
    const MappingCase cases[] = {
        {kWindow, {0.f, 0.f}, {0.f, 1920.f}},
        {kWindow, {540.f, 960.f}, {1080.f, 0.f}},
        {kWindow, {270.f, 480.f}, {540.f, 960.f}},
        {kWindow, {135.f, 720.f}, {270.f, 480.f}},
        // Resized wider than portrait: each axis scales on its own.
        {{1000.f, 500.f}, {250.f, 100.f}, {270.f, 1536.f}},
    };
    for (const MappingCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.windowPoint.x << "," << c.windowPoint.y << " in "
                                          << c.window.x << "x" << c.window.y);
        const Vector2 screen = WindowInput::ToScreen(c.windowPoint, c.window);
        EXPECT_FLOAT_EQ(screen.x, c.screenPoint.x);
        EXPECT_FLOAT_EQ(screen.y, c.screenPoint.y);
        // The way back must undo the mapping, y flip included.
        const Vector2 back = WindowInput::ToWindow(screen, c.window);
        EXPECT_FLOAT_EQ(back.x, c.windowPoint.x);
        EXPECT_FLOAT_EQ(back.y, c.windowPoint.y);
    }
}

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // SDL_Event is a union, so only the member that goes with the type is filled in. Button events
    // also need the button named.
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

struct Seen {
    TouchPhase phase;
    Vector2 position;
};

// The first touch, frame by frame, until it is over (or `frames` pass).
std::vector<Seen> FollowTouch(TestWorld& world, int frames = 20) {
    std::vector<Seen> seen;
    for (int i = 0; i < frames; ++i) {
        world.StepFrames(1);
        // Frames before the touch begins are passed over, not recorded. The frame that ends it is
        // recorded before the loop stops, so the last entry of a finished touch is its end.
        if (Input::touchCount() == 0) continue;
        const Touch touch = Input::GetTouch(0);
        seen.push_back({touch.phase, touch.position});
        if (IsTouchOver(touch.phase)) break;
    }
    return seen;
}

// Press, two moves in one frame's events, release: one touch, its moves taken one a frame
// (the last of a frame's moves stands for them all), in reference pixels.
TEST(WindowInput, AMouseDragIsOneTouchInScreenPixels) {
    TestWorld world;
    WindowInput input;
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), kWindow);
    input.Handle(Mouse(SDL_MOUSEMOTION, 280, 480), kWindow);
    input.Handle(Mouse(SDL_MOUSEMOTION, 300, 470), kWindow);
    input.EndOfEvents();
    // Both moves are already waiting, yet this frame shows just the press, at twice (270, 480).
    world.StepFrames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540.f, 960.f));
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // (300, 470) in the window is 300 × 2 = 600 across and (960 - 470) × 2 = 980 up. The earlier
    // move, which would be x = 560, never shows.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(600.f, 980.f));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 310, 470), kWindow);
    input.EndOfEvents();
    world.StepFrames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(620.f, 980.f));
    // Moving without the button held is no touch.
    input.Handle(Mouse(SDL_MOUSEMOTION, 100, 100), kWindow);
    input.EndOfEvents();
    world.StepFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
}

struct SwipeKey {
    SDL_Keycode key;
    Vector2 direction;
};

// Each key makes the very stroke a scripted swipe makes, in its direction; a held key's
// repeats make no more strokes.
TEST(WindowInput, ArrowsAndWasdAreTheScriptsSwipes) {
    const SwipeKey cases[] = {
        {SDLK_LEFT, {-1.f, 0.f}}, {SDLK_a, {-1.f, 0.f}}, {SDLK_RIGHT, {1.f, 0.f}},
        {SDLK_d, {1.f, 0.f}},     {SDLK_UP, {0.f, 1.f}}, {SDLK_w, {0.f, 1.f}},
        {SDLK_DOWN, {0.f, -1.f}}, {SDLK_s, {0.f, -1.f}},
    };
    for (const SwipeKey& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        // Recorded in a world of its own, which the inner scope ends before the key's world is
        // made, so the two runs start alike.
        std::vector<Seen> scripted;
        {
            TestWorld world;
            TouchStroke::Swipe(c.direction);
            scripted = FollowTouch(world);
        }
        TestWorld world;
        WindowInput input;
        input.Handle(Key(SDL_KEYDOWN, c.key), kWindow);
        input.Handle(Key(SDL_KEYDOWN, c.key, true), kWindow);
        input.Handle(Key(SDL_KEYUP, c.key), kWindow);
        // The press, its repeat and the release all arrive before the first frame, so releasing
        // the key at once must not cut the stroke short.
        const std::vector<Seen> pressed = FollowTouch(world);
        // Asserted, as the loop below indexes both lists by one counter. Three frames or more also
        // mean that there was movement between press and release.
        ASSERT_EQ(pressed.size(), scripted.size());
        ASSERT_GE(pressed.size(), 3u);
        for (size_t i = 0; i < pressed.size(); ++i) {
            EXPECT_EQ(pressed[i].phase, scripted[i].phase) << i;
            EXPECT_EQ(pressed[i].position, scripted[i].position) << i;
        }
        const Vector2 stroke = pressed.back().position - pressed.front().position;
        // Matching the script would not show a direction wrong in both; a positive dot product
        // means the stroke went the key's way.
        EXPECT_GT(glm::dot(stroke, c.direction), 0.f);
        world.StepFrames(5);
        EXPECT_EQ(Input::touchCount(), 0) << "a repeat made a second stroke";
    }
}

TEST(WindowInput, SpaceTapsTheMiddleOfTheScreen) {
    TestWorld world;
    WindowInput input;
    input.Handle(Key(SDL_KEYDOWN, SDLK_SPACE), kWindow);
    input.Handle(Key(SDL_KEYUP, SDLK_SPACE), kWindow);
    const std::vector<Seen> seen = FollowTouch(world);
    // Two frames, a press and a release with no move between, which is what sets a tap apart from
    // a stroke.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[1].position, Vector2(540.f, 960.f));
}

// Escape is the phone's back key, held as long as the key is.
TEST(WindowInput, EscapeIsTheBackKey) {
    TestWorld world;
    WindowInput input;
    input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE), kWindow);
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown("escape"));
    // A repeat while the key is held must not count as a new press: GetKeyDown is true for the
    // frame of the press, GetKey for as long as it is down.
    input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE, true), kWindow);
    world.StepFrames(1);
    EXPECT_FALSE(Input::GetKeyDown("escape"));
    EXPECT_TRUE(Input::GetKey("escape"));
    input.Handle(Key(SDL_KEYUP, SDLK_ESCAPE), kWindow);
    world.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyUp("escape"));
}

TEST(WindowInput, ClosingTheWindowQuits) {
    TestWorld world;
    WindowInput input;
    // A request left over from elsewhere would make the last check pass without the event.
    ASSERT_FALSE(Application::QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Handle(quit, kWindow);
    // No frame is stepped in between, so Handle itself has to make the request.
    EXPECT_TRUE(Application::QuitRequested());
}

}  // namespace
}  // namespace platform::testing
