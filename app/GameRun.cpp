#include "app/GameRun.h"

#include <algorithm>
#include <cmath>

#include "app/RunSummary.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/text/Clock.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiAutomation.h"

namespace vorta_app {

GameRun::GameRun(RunOptions options, InputScript script) : options_(std::move(options)), script_(std::move(script)) {
    if (options_.seed) platform::Random::InitState(int(*options_.seed));
    if (!options_.clock.empty()) platform::Clock::SetStart(*platform::DateTime::TryParse(options_.clock));
    engine_ = std::make_unique<platform::Engine>(platform::Engine::Options{options_.resources, options_.dataDir, true});
}

GameRun::~GameRun() = default;

int GameRun::Play() {
    platform::SceneManager::LoadScene(FirstScene());
    const double end = options_.seconds - 1e-9;
    while (platform::Time::unscaledTime() < end && !platform::Application::QuitRequested()) {
        DeliverDueEvents();
        engine_->Step();
        if (AwaitedPopUpOnTop()) break;
    }
    engine_->RaiseApplicationQuit();
    return 0;
}

// The cold start: the first scene the build list holds (publisher scenes may leave entries empty).
int GameRun::FirstScene() {
    const int count = platform::SceneManager::sceneCountInBuildSettings();
    for (int index = 0; index < count; ++index)
        if (!platform::SceneManager::GetSceneNameByBuildIndex(index).empty()) return index;
    return 0;
}

bool GameRun::AwaitedPopUpOnTop() const {
    return options_.untilPopUp && RunSummary::TopPopUp() == options_.untilPopUp;
}

void GameRun::DeliverDueEvents() {
    // An event is delivered with the first frame that starts at or after its time.
    const auto& events = script_.events();
    while (nextEvent_ < events.size() && events[nextEvent_].seconds <= platform::Time::unscaledTime() + 1e-9)
        Deliver(events[nextEvent_++]);
}

// Swipes are real touch strokes through the recognisers: 4 cm across the middle of the
// screen in 0.15 s, well past the game's thresholds.
void GameRun::Swipe(platform::Vector2 direction) {
    using platform::Screen;
    const float length = 4.f / 2.54f * Screen::dpi();
    const platform::Vector2 centre(Screen::width() / 2.f, Screen::height() / 2.f);
    const int frames = std::max(2, int(std::lround(0.15 * platform::Application::EffectiveFrameRate())));
    platform::Input::InjectSwipe(centre - direction * (length / 2.f), centre + direction * (length / 2.f), 0.15f,
                                 frames);
}

void GameRun::Deliver(const ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    switch (event.kind) {
        case Kind::SwipeLeft: Swipe({-1.f, 0.f}); break;
        case Kind::SwipeRight: Swipe({1.f, 0.f}); break;
        case Kind::SwipeUp: Swipe({0.f, 1.f}); break;
        case Kind::SwipeDown: Swipe({0.f, -1.f}); break;
        case Kind::Tap: platform::Input::InjectTap({event.x, event.y}); break;
        case Kind::DoubleTap: platform::Input::InjectDoubleTap({event.x, event.y}); break;
        case Kind::Key: PressKey(event.name); break;
        // The phone's back key reaches the game as the escape key.
        case Kind::Back: PressKey("escape"); break;
        case Kind::Click: Click(event); break;
    }
}

void GameRun::Click(const ScriptEvent& event) {
    if (!platform::UiAutomation::ClickButtonNamed(event.name))
        platform::Log::Warning("[vorta] line " + std::to_string(event.line) + ": no active, interactable button named " +
                               event.name);
}

void GameRun::PressKey(const std::string& name) {
    platform::Input::InjectKeyDown(name);
    platform::Input::InjectKeyUp(name);
}

}  // namespace vorta_app
