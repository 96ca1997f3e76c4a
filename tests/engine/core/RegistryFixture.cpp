/*
 * Holds the one call list shared by recorders and event handlers, and ties the game-mode
 * subscriptions to the fixture's lifetime.
 */
#include "engine/core/RegistryFixture.h"

#include "engine/core/Recorders.h"

namespace PlexaRunnerEngine::testing {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

RegistryFixture::RegistryFixture(std::filesystem::path resources) : world(std::move(resources)) {
    // The list is static and still holds the previous test's entries.
    Calls().clear();
    startedToken_ = GameMode::OnGameModeStarted.Subscribe(
        [](GameMode* mode) { Calls().push_back("started:" + mode->name()); });
    finishedToken_ = GameMode::OnGameModeFinished.Subscribe(
        [](GameMode* mode) { Calls().push_back("finished:" + mode->name()); });
}

RegistryFixture::~RegistryFixture() {
    // The events are static, so a handler left behind would double the next test's entries.
    GameMode::OnGameModeStarted.Unsubscribe(startedToken_);
    GameMode::OnGameModeFinished.Unsubscribe(finishedToken_);
}

}  // namespace PlexaRunnerEngine::testing
