#include "app/ScriptedInput.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiAutomation.h"

namespace vorta_app {

void ScriptedInput::Deliver(const ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    switch (event.kind) {
        case Kind::SwipeLeft:
            Swipe({-1.f, 0.f});
            break;
        case Kind::SwipeRight:
            Swipe({1.f, 0.f});
            break;
        case Kind::SwipeUp:
            Swipe({0.f, 1.f});
            break;
        case Kind::SwipeDown:
            Swipe({0.f, -1.f});
            break;
        case Kind::Tap:
            platform::Input::InjectTap({event.x, event.y});
            break;
        case Kind::DoubleTap:
            platform::Input::InjectDoubleTap({event.x, event.y});
            break;
        case Kind::Key:
            PressKey(event.name);
            break;
        // The phone's back key reaches the game as the escape key.
        case Kind::Back:
            PressKey("escape");
            break;
        case Kind::Click:
            Click(event);
            break;
    }
}

// Swipes are real touch strokes through the recognisers: 4 cm across the middle of the
// screen in 0.15 s, well past the game's thresholds.
void ScriptedInput::Swipe(platform::Vector2 direction) {
    using platform::Screen;
    const float length = 4.f / 2.54f * Screen::dpi();
    const platform::Vector2 centre(Screen::width() / 2.f, Screen::height() / 2.f);
    const int frames =
        std::max(2, int(std::lround(0.15 * platform::Application::EffectiveFrameRate())));
    platform::Input::InjectSwipe(centre - direction * (length / 2.f),
                                 centre + direction * (length / 2.f), 0.15f, frames);
}

void ScriptedInput::Click(const ScriptEvent& event) {
    const std::string why = platform::UiAutomation::TryClickButtonNamed(event.name);
    if (!why.empty())
        platform::Log::Warning("[vorta] line " + std::to_string(event.line) + ": " + why);
}

void ScriptedInput::PressKey(const std::string& name) {
    platform::Input::InjectKeyDown(name);
    platform::Input::InjectKeyUp(name);
}

}  // namespace vorta_app
