/*
 * Runs the packaged splash scene from a cold start and checks where the loading manager is sent: a
 * new player to the intro story and then the first level, a returning one to the menu. The fixture
 * subscribes to the config and store events before the scene is loaded, since the start-up raises
 * them while the world is stepped. The stored player data decides the route, so a test prepares it
 * before StartSplash.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/StoreManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameModeType.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaSplashGameMode.h"
#include "game/progression/VortaStoryGameMode.h"
#include "game/services/SpriteProvider.h"
#include "platform/core/GameObject.h"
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
        // Planted so that its absence after the start-up shows it was removed and not merely never
        // set.
        platform::Prefs::SetString("pref_last_played_level", "LVL_0004");
        configToken = PlexaRunnerEngine::ConfigManager::OnConfigLoadFinished.Subscribe(
            [this](bool) { ++configsLoaded; });
        storeToken = StoreManager::OnStoreLoadFinished.Subscribe([this](bool) {
            // Captured inside the callback because the hand-over may be under way by the time
            // stepping returns; these two values record that the store reported before the switch
            // began.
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
    // Starts as true, and the pointer above as null, so that the checks fail if the store never
    // reports.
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
    // Scene 4 is the story. What it plays and what comes after it travel through prefs: story
    // UI_Cinematic_00, then level LVL_0001 in game mode 3.
    EXPECT_EQ(loading->NextScene, 4);
    EXPECT_EQ(platform::Prefs::GetString(VortaStoryGameMode::PREF_STORY_ID), "UI_Cinematic_00");
    EXPECT_EQ(platform::Prefs::GetString(VortaStoryGameMode::PREF_LEVEL_ID), "LVL_0001");
    EXPECT_EQ(platform::Prefs::GetInt(VortaStoryGameMode::PREF_GAMEMODETOSTART_ID), 3);
}

TEST_F(VortaSplashGameModeTest, APlayerWhoHasCompletedTheFirstLevelGoesToTheMenu) {
    // Has to be stored before the splash runs, because the route is chosen during the start-up.
    testing::StoreReturningPlayer();
    StartSplash();
    VortaLoadingManager* loading = VortaLoadingManager::Instance();
    // Scene 3 serves both the menu and a run; GameModeToStart 2 makes it the menu, against 3 for
    // the run after the story.
    EXPECT_EQ(loading->NextScene, 3);
    EXPECT_EQ(loading->GameModeToStart, 2);
    EXPECT_FALSE(platform::Prefs::HasKey(VortaStoryGameMode::PREF_STORY_ID));
}

TEST_F(VortaSplashGameModeTest, AColdStartPassesThroughTheIntroStoryOnItsWayToTheFirstRun) {
    StartSplash();
    world.StepSeconds(1.5);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), 4);

    // The six seconds let the story end by itself and the loading manager carry on to scene 3
    // without any input.
    world.StepSeconds(6.0);
    VortaLoadingManager* loading = VortaLoadingManager::Instance();
    EXPECT_EQ(loading->PreviousScene, 4);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), 3);
    VortaGameManager* game = VortaGameManager::Instance();
    ASSERT_TRUE(game->IsGameplayGameMode());
    EXPECT_EQ(game->GetCurrentLevelId(), "LVL_0001");
}

// Every copy would run the whole start-up and hear every other copy's store report, each
// report unloading the assets no longer referenced: the cost grew with the square of the copies.
TEST_F(VortaSplashGameModeTest, CopiesOfTheModeOnItsObjectLeaveOneThatStartsUpOnce) {
    constexpr int kCopies = 12;
    std::ifstream file(std::filesystem::path(VORTA_TEST_RESOURCES) / "Scenes" / "Splash.json");
    nlohmann::json scene = nlohmann::json::parse(file);
    for (auto& object : scene["objects"]) {
        if (object["name"] != "SplashGameMode") continue;
        // Held by value: pushing into the same array may move its elements and would invalidate a
        // reference. The loop starts at 1, so 11 copies join the authored one to make 12.
        const nlohmann::json mode = object["components"][0];
        for (int copy = 1; copy < kCopies; ++copy) object["components"].push_back(mode);
    }
    int loadingsStarted = 0;
    const int loadingToken = PlexaRunnerEngine::SplashGameMode::OnSplashLoadingStarted.Subscribe(
        [&loadingsStarted] { ++loadingsStarted; });
    int splashStarts = 0;
    const int startedToken = PlexaRunnerEngine::GameMode::OnGameModeStarted.Subscribe(
        [&splashStarts](PlexaRunnerEngine::GameMode* mode) {
            // Other modes can raise this event too, so only splash starts are counted.
            splashStarts += mode->GameModeType == int(VortaGameModeType::Splash);
        });

    world.LoadScene(scene.dump());
    platform::GameObject* holder = platform::GameObject::Find("SplashGameMode");
    // No frame has been stepped yet: the extra copies must be gone as soon as the scene is loaded,
    // before they can go through the start-up.
    EXPECT_TRUE(holder && holder->GetComponents<VortaSplashGameMode>().size() == 1u);
    world.StepSeconds(1.0);
    PlexaRunnerEngine::SplashGameMode::OnSplashLoadingStarted.Unsubscribe(loadingToken);
    PlexaRunnerEngine::GameMode::OnGameModeStarted.Unsubscribe(startedToken);

    EXPECT_EQ(loadingsStarted, 1);
    EXPECT_EQ(configsLoaded, 1);
    EXPECT_EQ(splashStarts, 1);
    EXPECT_EQ(world.log().Count("SplashGameMode: 11 more Vorta.VortaSplashGameMode removed"), 1);
    EXPECT_EQ(VortaLoadingManager::Instance()->NextScene, 4);
}

}  // namespace
}  // namespace Vorta
