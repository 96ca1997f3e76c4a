#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/StoreManager.h"
#include "game/flow/ReturningPlayer.h"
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

// The packaged splash scene: its start-up runs one manager per frame until the store reports
// its catalogue, then hands over.
class VortaSplashGameModeTest : public ::testing::Test {
  protected:
    VortaSplashGameModeTest() {
        platform::Prefs::SetString("pref_last_played_level", "LVL_0004");
        configToken = PlexaRunnerEngine::ConfigManager::OnConfigLoadFinished.Subscribe(
            [this](bool) { ++configsLoaded; });
        storeToken = StoreManager::OnStoreLoadFinished.Subscribe([this](bool) {
            splashAtStoreLoad = platform::World::Current().FindObjectOfType<VortaSplashGameMode>();
            switchingAtStoreLoad = VortaLoadingManager::Instance()->isEnabled;
        });
    }
    ~VortaSplashGameModeTest() override {
        PlexaRunnerEngine::ConfigManager::OnConfigLoadFinished.Unsubscribe(configToken);
        StoreManager::OnStoreLoadFinished.Unsubscribe(storeToken);
    }

    void StartSplash() {
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(1.0);
    }

    platform::testing::TestWorld world;
    VortaSplashGameMode* splashAtStoreLoad = nullptr;
    bool switchingAtStoreLoad = true;
    int configsLoaded = 0;
    int configToken = 0;
    int storeToken = 0;
};

TEST_F(VortaSplashGameModeTest, ANewPlayerGoesFromTheSplashToTheIntroStoryAndTheFirstLevel) {
    StartSplash();
    // The splash waited for the store before it switched.
    EXPECT_TRUE(splashAtStoreLoad);
    EXPECT_FALSE(switchingAtStoreLoad);
    EXPECT_EQ(configsLoaded, 1);
    // Every cold start forgets the level last offered.
    EXPECT_FALSE(platform::Prefs::HasKey("pref_last_played_level"));
    EXPECT_TRUE(VortaGameManager::Instance()->VortaPlayerManager()->IsInitialized);
    EXPECT_FALSE(SpriteProvider::Instance()->AtlasSet);
    VortaLoadingManager* loading = VortaLoadingManager::Instance();
    EXPECT_TRUE(loading->isEnabled);
    EXPECT_EQ(loading->NextScene, 4);
    EXPECT_EQ(platform::Prefs::GetString(VortaStoryGameMode::PREF_STORY_ID), "UI_Cinematic_00");
    EXPECT_EQ(platform::Prefs::GetString(VortaStoryGameMode::PREF_LEVEL_ID), "LVL_0001");
    EXPECT_EQ(platform::Prefs::GetInt(VortaStoryGameMode::PREF_GAMEMODETOSTART_ID), 3);
}

TEST_F(VortaSplashGameModeTest, APlayerWhoHasCompletedTheFirstLevelGoesToTheMenu) {
    testing::StoreReturningPlayer();
    StartSplash();
    VortaLoadingManager* loading = VortaLoadingManager::Instance();
    EXPECT_EQ(loading->NextScene, 3);
    EXPECT_EQ(loading->GameModeToStart, 2);
    EXPECT_FALSE(platform::Prefs::HasKey(VortaStoryGameMode::PREF_STORY_ID));
}

TEST_F(VortaSplashGameModeTest, AColdStartPassesThroughTheIntroStoryOnItsWayToTheFirstRun) {
    StartSplash();
    world.StepSeconds(1.5);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), 4);

    world.StepSeconds(6.0);
    VortaLoadingManager* loading = VortaLoadingManager::Instance();
    EXPECT_EQ(loading->PreviousScene, 4);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), 3);
    VortaGameManager* game = VortaGameManager::Instance();
    ASSERT_TRUE(game->IsGameplayGameMode());
    EXPECT_EQ(game->GetCurrentLevelId(), "LVL_0001");
}

}  // namespace
}  // namespace Vorta
