/*
 * Exercises the debug shortcuts that unlock levels and add currency. The first two tests call the
 * unlocking functions inside a ProfileScene and read the outcome from the player manager, the
 * stored profile and the loading manager. The fixture tests start the packaged game from its
 * splash scene, let simulated time run until the menu is up, then press buttons by name and look
 * at the pop-up on top. The debug-build flag is set through a static call, so the fixture sets it
 * before loading the scene and turns it off again in its destructor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "game/flow/ProfileScene.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UISettingsController.h"
#include "game/ui/menus/UI_DebugMagic.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta::testing {
namespace {

constexpr int kSplash = 2;
constexpr int kMenu = 2;
constexpr int kSettings = static_cast<int>(VortaPopUpType::Settings);
constexpr int kDebug = static_cast<int>(VortaPopUpType::Debug);

// The record is stored at once; the menu then reopens on the map.
TEST(UI_DebugMagic, UnlockingStoresAThreeStarResultAndReopensTheMenuOnTheMap) {
    struct Case {
        const char* name;
        void (*unlock)();
        const char* level;
    };
    const Case cases[] = {
        {"up to a level", [] { UI_DebugMagic::UnLockLevelsUntilLevelId("LVL_0029"); }, "LVL_0029"},
        {"every level", [] { UI_DebugMagic::UnLockAllLevels(); }, "LVL_0120"},
        {"the first adventure", [] { UI_DebugMagic::UnLockAllA1Levels(); }, "LVL_0030"},
        {"the second adventure", [] { UI_DebugMagic::UnLockAllA2Levels(); }, "LVL_0060"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps the earlier unlock out of the stored profile, which the
        // size check below relies on.
        ProfileScene scene;
        VortaPlayerManager* players = scene.Players();
        c.unlock();
        auto result = players->GetLevelPlayerData(c.level);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Stars, 3);
        EXPECT_EQ(result->UnlockedStars, std::vector<bool>{true});
        auto stored = scene.Stored();
        ASSERT_TRUE(stored && stored->Levels);
        // Unlocking up to LVL_0029 writes one record, for that level itself, and none for the
        // levels before it.
        EXPECT_EQ(stored->Levels->size(), 1u);
        VortaLoadingManager* loading = VortaLoadingManager::Instance();
        EXPECT_TRUE(loading->isEnabled);
        EXPECT_EQ(loading->GameModeToStart, 2);
        ASSERT_TRUE(loading->GameModeInitialData);
        EXPECT_EQ(loading->GameModeInitialData->SectionToOpen, 1);
        EXPECT_EQ(loading->GameModeInitialData->PopUpToOpen, 36);
    }
}

// A level already completed keeps a better result; a worse one gives way to the three stars.
TEST(UI_DebugMagic, AnExistingResultGoesThroughThePlayerManagersRules) {
    struct Case {
        const char* name;
        int stars;
        int expectedScore;
    };
    // Both earlier results carry a score of 900, so the score tells which record survived: three
    // stars keep 900, while one star gives way to the new record and its score of 0.
    const Case cases[] = {{"three stars with a score", 3, 900}, {"one star", 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileScene scene;
        VortaPlayerManager* players = scene.Players();
        auto earlier = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
        earlier->Id = "LVL_0030";
        earlier->Stars = c.stars;
        earlier->Score = 900;
        players->AddCompleteLevel(earlier);
        UI_DebugMagic::UnLockAllA1Levels();
        auto result = players->GetLevelPlayerData("LVL_0030");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->Stars, 3);
        EXPECT_EQ(result->Score, c.expectedScore);
        EXPECT_EQ(players->GetPlayerLevels().size(), 1u);
    }
}

// The packaged menu of a returning player, in a debug build or not.
class DebugPopUp : public ::testing::Test {
  protected:
    // The flag and the stored player are put in place before the splash scene loads, so the game
    // starts up with them. The six simulated seconds carry it to the menu, and the manager is
    // fetched after that. The default argument gives TEST_F the constructor without parameters
    // that it needs.
    explicit DebugPopUp(bool debugBuild = true) {
        platform::Debug::SetDebugBuild(debugBuild);
        StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
    }
    ~DebugPopUp() override { platform::Debug::SetDebugBuild(false); }

    // Null when the pop-up isn't a window manager or its main controller is of another type, so
    // the tests assert on the result before using it.
    UISettingsController* Settings() {
        auto* window = dynamic_cast<UIWindowManager*>(game->PopUpManager()->Show(kSettings, false));
        world.StepFrames(1);
        return window ? dynamic_cast<UISettingsController*>(window->MainController.Get()) : nullptr;
    }
    int Top() {
        // With no pop-up open the result is -1, so a comparison fails with a number instead of
        // reading through null.
        PlexaRunnerEngine::UIManager* top = game->PopUpManager()->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    // Looks the player up at each call, so it stays usable after game has been fetched again; a
    // player must already be loaded.
    PlexaRunnerEngine::PlayerData& Player() { return *game->VortaPlayerManager()->Player(); }
    // The numbers of the open levels among the first hundred.
    std::vector<int> OpenLevels() {
        VortaLevelManager* levels = game->VortaLevelManager();
        std::vector<int> open;
        for (int number = 1; number <= 100; ++number)
            if (!levels->IsLevelLocked(levels->GetLevelIdFromNumber(number)))
                open.push_back(number);
        return open;
    }
    static std::vector<int> UpTo(int last) {
        std::vector<int> numbers;
        for (int number = 1; number <= last; ++number) numbers.push_back(number);
        return numbers;
    }

    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
};

class ReleaseBuild : public DebugPopUp {
  protected:
    ReleaseBuild() : DebugPopUp(false) {}
};

TEST_F(ReleaseBuild, TheDebugButtonIsHiddenAndTheDebugScreenNeverOpens) {
    UISettingsController* settings = Settings();
    ASSERT_TRUE(settings && settings->DebugButton);
    EXPECT_FALSE(settings->DebugButton->activeSelf());
    EXPECT_NE(platform::UiAutomation::TryClickButtonNamed("SettingsDebugButton"), "");
    // Calling the controller directly goes past the hidden button, so this shows that the method
    // itself keeps the debug screen shut in such a build.
    settings->OpenDebugScreen();
    world.StepFrames(1);
    EXPECT_EQ(Top(), kSettings);
}

// In a paused run, clear of the menu's first-time tutorials.
TEST_F(DebugPopUp, TheSettingsButtonOpensTheShortcutsOverTheSettings) {
    game->GoToLevel("LVL_0002");
    world.StepSeconds(4.0);
    game->PauseGame(true);
    ASSERT_TRUE(Settings());
    ASSERT_TRUE(platform::UiAutomation::ClickButtonNamed("SettingsDebugButton"));
    world.StepFrames(1);
    EXPECT_EQ(Top(), kDebug);

    // Amounts are compared with what the player held before, so the test doesn't depend on the
    // figures in the stored profile.
    const double coins = Player().SoftCoins;
    const double hardCoins = Player().HardCoins;
    float experience = 0.f;
    for (const auto& alien : *Player().Characters) experience += alien->Exp;
    // This button is expected to pay 100 hard coins; soft coins and the experience summed over the
    // characters stay as they were.
    ASSERT_TRUE(platform::UiAutomation::ClickButtonNamed("DebugAddExperienceButton"));
    EXPECT_DOUBLE_EQ(Player().HardCoins, hardCoins + 100.0);
    EXPECT_DOUBLE_EQ(Player().SoftCoins, coins);
    float experienceAfter = 0.f;
    for (const auto& alien : *Player().Characters) experienceAfter += alien->Exp;
    EXPECT_FLOAT_EQ(experienceAfter, experience);
    ASSERT_TRUE(platform::UiAutomation::ClickButtonNamed("DebugAddCoinsButton"));
    EXPECT_DOUBLE_EQ(Player().SoftCoins, coins + 100.0);

    ASSERT_TRUE(platform::UiAutomation::ClickButtonNamed("DebugBackButton"));
    world.StepFrames(1);
    EXPECT_EQ(Top(), kSettings);
}

// Unlocking the first adventure from no progress opens what the configured top level allows,
// and the menu comes back on the map.
TEST_F(DebugPopUp, TheFirstAdventureOpensUpToTheConfiguredTopLevel) {
    struct Case {
        const char* name;
        const char* topLevel;
        int lastOpen;
    };
    // With the packaged configuration the record for LVL_0030 also opens the level after it, hence
    // 31. A top level of LVL_0012 caps the open levels at 12 although the stored record is still
    // for LVL_0030. The packaged case runs first because the other one writes into the
    // configuration.
    const Case cases[] = {{"packaged", nullptr, 31}, {"a top level inside it", "LVL_0012", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.topLevel) game->VortaConfigManager()->AppConfig->topLevel = c.topLevel;
        Player().Levels->clear();
        UI_DebugMagic::UnLockAllA1Levels();
        auto stored = game->VortaPlayerManager()->GetLevelPlayerData("LVL_0030");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->Stars, 3);
        // Comparing whole lists catches a gap in the middle as well as a wrong last level.
        EXPECT_EQ(OpenLevels(), UpTo(c.lastOpen));
        // The unlock loads the menu again, so time has to pass, and the manager is fetched anew
        // rather than used through the earlier pointer.
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        auto* mode = game->CurrentGameMode();
        EXPECT_EQ(mode ? mode->GameModeType : -1, kMenu);
        ASSERT_TRUE(game->GameModeInitialData());
        EXPECT_EQ(game->GameModeInitialData()->SectionToOpen, 1);
    }
}

}  // namespace
}  // namespace Vorta::testing
