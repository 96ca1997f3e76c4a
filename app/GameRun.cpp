#include "app/GameRun.h"

#include <iostream>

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

GameRun::GameRun(RunOptions options, InputScript script, std::unique_ptr<FrameView> view)
    : options_(std::move(options)), script_(std::move(script)), view_(std::move(view)) {
    if (options_.seed) platform::Random::InitState(int(*options_.seed));
    if (!options_.clock.empty())
        platform::Clock::SetStart(*platform::DateTime::TryParse(options_.clock));
    // A real-time window must not hold its frames for web replies; a fixed-step one keeps the
    // headless clock, replies included.
    const bool headless = !view_ || options_.fixedStep;
    engine_ = std::make_unique<platform::Engine>(
        platform::Engine::Options{options_.resources, options_.dataDir, headless});
}

GameRun::~GameRun() = default;

int GameRun::Play() {
    const std::optional<int> first = FirstScene();
    if (!first) return NoFirstScene("the build list names no scene");
    platform::SceneManager::LoadScene(*first);
    const double end = options_.seconds - 1e-9;
    while (platform::Time::unscaledTime() < end && !platform::Application::QuitRequested()) {
        DeliverDueEvents();
        if (view_) view_->BeginFrame();
        engine_->Step();
        // The first scene is built at the end of the first frame; until then the engine's untitled
        // scene is the active one.
        if (platform::Time::frameCount() == 1 &&
            platform::SceneManager::GetActiveScene().buildIndex() != *first)
            return NoFirstScene("the first scene, \"" +
                                platform::SceneManager::GetSceneNameByBuildIndex(*first) +
                                "\", did not load");
        if (view_) view_->EndFrame();
        if (AwaitedPopUpOnTop()) break;
    }
    if (view_) view_->Finish();
    engine_->RaiseApplicationQuit();
    return 0;
}

// The cold start: the first scene the build list holds (publisher scenes may leave entries empty).
std::optional<int> GameRun::FirstScene() {
    const int count = platform::SceneManager::sceneCountInBuildSettings();
    for (int index = 0; index < count; ++index)
        if (!platform::SceneManager::GetSceneNameByBuildIndex(index).empty()) return index;
    return std::nullopt;
}

// Nothing to play: the log has said why (no build list, a malformed file...).
int GameRun::NoFirstScene(const std::string& why) const {
    std::cerr << "vorta: " << options_.resources << ": " << why << "\n";
    return 1;
}

bool GameRun::AwaitedPopUpOnTop() const {
    return options_.untilPopUp && RunSummary::TopPopUp() == options_.untilPopUp;
}

void GameRun::DeliverDueEvents() {
    // An event is delivered with the first frame that starts at or after its time.
    const auto& events = script_.events();
    while (nextEvent_ < events.size() &&
           events[nextEvent_].seconds <= platform::Time::unscaledTime() + 1e-9) {
        const ScriptEvent& event = events[nextEvent_++];
        if (!view_ || !view_->Take(event)) ScriptedInput::Deliver(event);
    }
}

}  // namespace vorta_app
