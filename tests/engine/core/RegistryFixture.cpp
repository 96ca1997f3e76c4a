#include "engine/core/RegistryFixture.h"

#include "engine/core/Recorders.h"
#include "platform/core/World.h"

namespace PlexaRunnerEngine::testing {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

RegistryFixture::RegistryFixture() {
    Calls().clear();
    startedToken_ = GameMode::OnGameModeStarted.Subscribe(
        [](GameMode* mode) { Calls().push_back("started:" + mode->name()); });
    finishedToken_ = GameMode::OnGameModeFinished.Subscribe(
        [](GameMode* mode) { Calls().push_back("finished:" + mode->name()); });
}

RegistryFixture::~RegistryFixture() {
    platform::World& scene = world.world();
    std::vector<int> scenes{platform::World::kKeptScene};
    for (const platform::SceneRecord* record : scene.LoadedScenes())
        scenes.push_back(record->handle);
    for (int handle : scenes)
        for (platform::GameObject* root : scene.RootObjects(handle)) root->SetActive(false);
    GameMode::OnGameModeStarted.Unsubscribe(startedToken_);
    GameMode::OnGameModeFinished.Unsubscribe(finishedToken_);
}

}  // namespace PlexaRunnerEngine::testing
