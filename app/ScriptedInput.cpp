/*
 * Turns each kind of scripted event into the platform call that injects it, keeping no state of
 * its own. GameRun calls Deliver before the engine's step, for the due events that a view has not
 * taken, so drags and closes come here only in a run without a window.
 */
#include "app/ScriptedInput.h"

#include "platform/input/Input.h"
#include "platform/input/TouchStroke.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/ui/UiAutomation.h"

namespace vorta_app {

void ScriptedInput::Deliver(const ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    switch (event.kind) {
        case Kind::SwipeLeft:
            platform::TouchStroke::Swipe({-1.f, 0.f});
            break;
        case Kind::SwipeRight:
            platform::TouchStroke::Swipe({1.f, 0.f});
            break;
        // The y axis points up, so an upward swipe is positive.
        case Kind::SwipeUp:
            platform::TouchStroke::Swipe({0.f, 1.f});
            break;
        case Kind::SwipeDown:
            platform::TouchStroke::Swipe({0.f, -1.f});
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
        case Kind::Drag:
            platform::TouchStroke::Drag({event.x, event.y}, {event.toX, event.toY});
            break;
        // What closing the window does: the run ends as at its last second.
        case Kind::Close:
            // GameRun tests for the quit at the top of its loop, so the frame about to start is
            // still played.
            platform::Application::Quit();
            break;
    }
}

void ScriptedInput::Click(const ScriptEvent& event) {
    // An empty result means the click went through. A failed one is logged with its script line
    // and the run goes on.
    const std::string why = platform::UiAutomation::TryClickButtonNamed(event.name);
    if (!why.empty())
        platform::Log::Warning("[vorta] line " + std::to_string(event.line) + ": " + why);
}

void ScriptedInput::PressKey(const std::string& name) {
    // Press and release both go in before the next engine step, the press first.
    platform::Input::InjectKeyDown(name);
    platform::Input::InjectKeyUp(name);
}

}  // namespace vorta_app
