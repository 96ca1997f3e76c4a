#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/StoreManager.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/FlowTestModes.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaSplashGameMode.h"
#include "game/progression/VortaStoryGameMode.h"
#include "game/services/SpriteProvider.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::StoreManager;

constexpr int kSplash = 2;

// The packaged splash scene up to the store's load, which the store manager reports.
class VortaSplashGameModeTest : public ::testing::Test {
  protected:
    VortaSplashGameModeTest() {
        platform::Prefs::SetString("pref_last_played_level", "LVL_0004");
        configToken = PlexaRunnerEngine::ConfigManager::OnConfigLoadFinished.Subscribe(
            [this](bool) { ++configsLoaded; });
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(1.0);
        splash = platform::World::Current().FindObjectOfType<VortaSplashGameMode>();
    }
    ~VortaSplashGameModeTest() override {
        PlexaRunnerEngine::ConfigManager::OnConfigLoadFinished.Unsubscribe(configToken);
        world.DeactivateAll();
    }

    platform::testing::TestWorld world;
    VortaSplashGameMode* splash = nullptr;
    int configsLoaded = 0;
    int configToken = 0;
};

TEST_F(VortaSplashGameModeTest, ANewPlayerGoesFromTheSplashToTheIntroStoryAndTheFirstLevel) {
    ASSERT_TRUE(splash);
    EXPECT_EQ(configsLoaded, 1);
    // Every cold start forgets the level last offered.
    EXPECT_FALSE(platform::Prefs::HasKey("pref_last_played_level"));
    EXPECT_TRUE(VortaGameManager::Instance()->VortaPlayerManager()->IsInitialized);
    EXPECT_FALSE(SpriteProvider::Instance()->AtlasSet);
    VortaLoadingManager* loading = VortaLoadingManager::Instance();
    EXPECT_FALSE(loading->isEnabled);

    StoreManager::OnStoreLoadFinished.Raise(true);
    EXPECT_TRUE(loading->isEnabled);
    EXPECT_EQ(loading->NextScene, 4);
    EXPECT_EQ(platform::Prefs::GetString(VortaStoryGameMode::PREF_STORY_ID), "UI_Cinematic_00");
    EXPECT_EQ(platform::Prefs::GetString(VortaStoryGameMode::PREF_LEVEL_ID), "LVL_0001");
    EXPECT_EQ(platform::Prefs::GetInt(VortaStoryGameMode::PREF_GAMEMODETOSTART_ID), 3);
}

TEST_F(VortaSplashGameModeTest, APlayerWhoHasCompletedTheFirstLevelGoesToTheMenu) {
    auto result = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
    result->Id = "LVL_0001";
    result->TimesPlayed = 1;
    VortaGameManager::Instance()->VortaPlayerManager()->AddCompleteLevel(result);

    // A start of another kind does not move the splash on.
    auto* run = world.Create("Run")->AddComponent<testing::RunDouble>();
    run->GameModeType = 3;
    run->RaiseOnGameModeStarted();
    VortaLoadingManager* loading = VortaLoadingManager::Instance();
    EXPECT_FALSE(loading->isEnabled);

    StoreManager::OnStoreLoadFinished.Raise(true);
    EXPECT_EQ(loading->NextScene, 3);
    EXPECT_EQ(loading->GameModeToStart, 2);
    EXPECT_FALSE(platform::Prefs::HasKey(VortaStoryGameMode::PREF_STORY_ID));
}

TEST_F(VortaSplashGameModeTest, AColdStartPassesThroughTheIntroStoryOnItsWayToTheFirstRun) {
    StoreManager::OnStoreLoadFinished.Raise(true);
    world.StepSeconds(2.5);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), 4);

    world.StepSeconds(6.0);
    VortaLoadingManager* loading = VortaLoadingManager::Instance();
    EXPECT_EQ(loading->PreviousScene, 4);
    EXPECT_EQ(loading->NextScene, 3);
    EXPECT_EQ(loading->GameModeToStart, 3);
    ASSERT_TRUE(loading->GameModeInitialData);
    EXPECT_EQ(loading->GameModeInitialData->LevelToInit, "LVL_0001");
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), 3);
}

}  // namespace
}  // namespace Vorta
