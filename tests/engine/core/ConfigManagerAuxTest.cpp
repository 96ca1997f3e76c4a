/*
 * Sets two kinds of configuration manager against each other and checks which object
 * ConfigManager::Instance() returns afterwards. The first test lets a ConfigManagerTest probe run
 * for two frames while it listens to the static load events; the second places a ConfigManagerAux
 * beside an existing plain manager. In both, the later manager takes the slot and the plain one's
 * object goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/ConfigManagerAux.h"
#include "PlexaRunnerEngine/core/ConfigManagerTest.h"
#include "engine/core/RegistryFixture.h"
#include "platform/core/GameObject.h"

namespace PlexaRunnerEngine::testing {
namespace {

using ConfigManagerAuxTest = RegistryFixture;

TEST_F(ConfigManagerAuxTest, TheQuietManagerTakesTheInstanceAndTheOldOneGoes) {
    std::vector<std::string> heard;
    const int local = ConfigManager::OnLocalDataLoaded.Subscribe(
        [&](bool ok) { heard.push_back(ok ? "local" : "local failed"); });
    const int finished = ConfigManager::OnConfigLoadFinished.Subscribe(
        [&](bool ok) { heard.push_back(ok ? "finished" : "finished failed"); });

    world.Create("Probe")->AddComponent<ConfigManagerTest>();
    world.StepFrames(2);
    // Both handlers hold a reference to the local list and the events are static, so they are
    // released before the ASSERT below can leave the test early.
    ConfigManager::OnLocalDataLoaded.Unsubscribe(local);
    ConfigManager::OnConfigLoadFinished.Unsubscribe(finished);

    // The first manager loads, the quiet one says nothing, and asked again it answers at once.
    EXPECT_EQ(heard, (std::vector<std::string>{"local", "finished"}));
    ConfigManager* current = ConfigManager::Instance();
    ASSERT_NE(dynamic_cast<ConfigManagerAux*>(current), nullptr);
    EXPECT_TRUE(current->IsInitialized);
    EXPECT_EQ(current->gameObject()->name(), "(s) PlexaRunnerEngine.ConfigManagerAux");
    EXPECT_EQ(current->transform()->parent()->gameObject()->name(), "_Singletons");
    EXPECT_FALSE(platform::GameObject::Find("(s) PlexaRunnerEngine.ConfigManager"));
    EXPECT_EQ(ConfigManagerAux::Instance(), current);
}

TEST_F(ConfigManagerAuxTest, AQuietManagerAlreadyInTheSceneIsTheOneTaken) {
    // Called for its effect: the slot must already hold a plain manager for the placed one to
    // replace.
    ConfigManager::Instance();
    auto* placed = world.Create("Placed")->AddComponent<ConfigManagerAux>();

    EXPECT_EQ(ConfigManagerAux::Instance(), placed);
    world.StepFrames(1);
    EXPECT_EQ(ConfigManager::Instance(), placed);
    EXPECT_FALSE(platform::GameObject::Find("(s) PlexaRunnerEngine.ConfigManager"));
}

}  // namespace
}  // namespace PlexaRunnerEngine::testing
