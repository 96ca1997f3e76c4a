#include "app/GameRun.h"

#include "app/RunSummary.h"
#include "app/ScriptedInput.h"
#include "platform/core/SceneManager.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/text/Clock.h"
#include "platform/text/DateTime.h"

namespace vorta_app {

GameRun::GameRun(RunOptions options, InputScript script)
    : options_(std::move(options)), script_(std::move(script)) {
    if (options_.seed) platform::Random::InitState(int(*options_.seed));
    if (!options_.clock.empty())
        platform::Clock::SetStart(*platform::DateTime::TryParse(options_.clock));
    engine_ = std::make_unique<platform::Engine>(
        platform::Engine::Options{options_.resources, options_.dataDir, true});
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
    while (nextEvent_ < events.size() &&
           events[nextEvent_].seconds <= platform::Time::unscaledTime() + 1e-9)
        ScriptedInput::Deliver(events[nextEvent_++]);
}

}  // namespace vorta_app
