/*
 * Plays the packaged game to the end of a run and checks what the complete and failed windows then
 * do: which buttons record the level, where they lead, when chests appear and which screens follow
 * one another. Apart from the star calculation, the tests share one fixture that boots the game.
 * StartRun starts a level and clears the counters, Complete or Fail opens the window, and the test
 * calls its button methods and steps simulated time so that the result can show. Static game
 * events feed the counters. Cases looped within a test share one game, so saved data, rewards and
 * finish actions carry over unless the case resets them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/flow/VortaScoreManager.h"
#include "game/flow/VortaStoreManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/ChestManager.h"
#include "game/progression/DailyChallengeManager.h"
#include "game/progression/MissionController.h"
#include "game/progression/MissionManager.h"
#include "game/track/SpecialActions.h"
#include "game/track/SpecialActionsManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "game/ui/menus/PostRunChain.h"
#include "game/ui/menus/UIDailyChallengeController.h"
#include "game/ui/menus/UILevelCompleteController.h"
#include "game/ui/menus/UILevelLostController.h"
#include "game/ui/menus/UILevelPrizeController.h"
#include "game/ui/menus/UIStoreItemBuySuccess.h"
#include "game/ui/menus/UI_RewardScreenController.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Text.h"

namespace Vorta {
namespace testing {

// A level's finish action that always takes the chain over, and counts how often it does.
class TakeOverFinishAction : public SpecialActions {
    PLATFORM_TYPE(TakeOverFinishAction, SpecialActions)

    bool FinishLevelAction() override {
        ++acted;
        return true;
    }

    // Counts calls rather than noting that one happened, so a chain that asks the action twice
    // fails the comparison with 1.
    int acted = 0;
};

}  // namespace testing
}  // namespace Vorta

PLATFORM_REGISTER(Vorta::testing::TakeOverFinishAction, "Tests.TakeOverFinishAction") {}

namespace Vorta {
namespace {

using PlexaRunnerEngine::GameMode;

// A scene index for LoadScene. It equals kMenu by value, but kMenu and kGameplay are compared with
// GameModeType, so the two are not interchangeable.
constexpr int kSplash = 2;
constexpr int kMenu = 2;
constexpr int kGameplay = 3;
constexpr int kMapSection = 1;
// The pop-up constants are cast to int because a window's PopUpType is compared as a plain int
// throughout these tests.
constexpr int kLevelCompleted = static_cast<int>(VortaPopUpType::LevelCompleted);
constexpr int kLevelFailed = static_cast<int>(VortaPopUpType::LevelFailed);
constexpr int kReward = static_cast<int>(VortaPopUpType::Reward);
constexpr int kDailyChallenge = static_cast<int>(VortaPopUpType::DailyChallenge);
constexpr int kRewardDailyChallenge = static_cast<int>(VortaPopUpType::RewardDailyChallenge);
constexpr int kShopSuccess = static_cast<int>(VortaPopUpType::ShopSuccess);
constexpr int kExperience = static_cast<int>(VortaPopUpType::LevelCompleteExperience);
// A level without a finish action of its own.
constexpr const char* kPlainLevel = "LVL_0003";

// The packaged game of a player who has finished the first level, from the menu into a run whose
// end shows the level complete or level failed window.
class LevelEndWindows : public ::testing::Test {
  protected:
    // The returning player is stored before the splash scene loads, so the boot finds that save.
    // The game manager is fetched after six simulated seconds, once the game has come up. Both
    // event handlers are attached last and therefore miss whatever the boot itself raises.
    LevelEndWindows() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        // Ids are appended without filtering, so a level recorded twice gives a two-element vector
        // and fails a comparison with a single id.
        recordsToken_ = VortaPlayerManager::OnLevelCompleted.Subscribe(
            [this](std::string levelId) { records.push_back(levelId); });
        // The comparison adds 1 for a gameplay mode and 0 for any other, so a return to the menu
        // leaves the count alone.
        startsToken_ = GameMode::OnGameModeStarted.Subscribe(
            [this](GameMode* mode) { runStarts += mode->GameModeType == kGameplay; });
    }
    // The events are static and outlive the fixture, while the handlers hold its address, so both
    // must be detached before the members go. The reward screen's setup is static too and is reset
    // here, or one test's choice would reach the next.
    ~LevelEndWindows() override {
        GameMode::OnGameModeStarted.Unsubscribe(startsToken_);
        VortaPlayerManager::OnLevelCompleted.Unsubscribe(recordsToken_);
        UI_RewardScreenController::PreConfigPopUp(UI_RewardScreenController::kNoPopUp, false);
    }

    // Counters are cleared after the level has started, so this start is not counted and a later
    // runStarts of 1 means a restart. A failed assertion returns from this helper alone: the
    // calling test goes on, with the counters uncleared.
    void StartRun(const std::string& levelId) {
        game->GoToLevel(levelId);
        world.StepSeconds(4.0);
        ASSERT_EQ(game->GetCurrentLevelId(), levelId);
        records.clear();
        runStarts = 0;
    }
    // The run's end as the level's finish makes it, with the run's chests.
    UILevelCompleteController* Complete(std::vector<std::string> chests = {}) {
        // Assigned before the level is completed, because the window is already read one frame
        // later. The default empty list also overwrites chests that the run or an earlier case
        // left behind.
        game->VortaScoreManager()->ChestsCollected = std::move(chests);
        game->LevelCompleted(std::nullopt);
        world.StepFrames(1);
        return TopWindow<UILevelCompleteController>(kLevelCompleted);
    }
    // Opens the failed window straight from the pop-up manager, without a death. The way there
    // through the hero's death and the continue pop-up has its own test at the end.
    UILevelLostController* Fail() {
        game->PopUpManager()->Show(kLevelFailed, true);
        world.StepFrames(1);
        return TopWindow<UILevelLostController>(kLevelFailed);
    }

    // Until `popUp` is no longer on top, for a few seconds at most.
    void StepWhileOnTop(int popUp) {
        // Stops after 200 frames even if the pop-up is still there. It reports nothing itself; the
        // check of the next expected screen catches a window that did not close.
        for (int frame = 0; frame < 200 && Top() == popUp; ++frame) world.StepFrames(1);
    }
    int Top() {
        // The manager's GetPreviousPopUp serves here as the pop-up on top. With no pop-up at all
        // the result is -1.
        PlexaRunnerEngine::UIManager* top = game->PopUpManager()->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    // The controller of the top pop-up when it is `popUp`.
    template <class T>
    T* TopWindow(int popUp) {
        // A dynamic_cast of null gives null, so one test covers both no pop-up and a window of
        // another class. The result is also null when the type matches but the controller is not a
        // T, which is why callers assert on it.
        auto* top = dynamic_cast<UIWindowManager*>(game->PopUpManager()->GetPreviousPopUp());
        if (!top || top->PopUpType != popUp) return nullptr;
        return dynamic_cast<T*>(top->MainController.Get());
    }

    void SetDailyChallengeAvailable(bool available) {
        DailyChallengeManager* daily = game->DailyChallengeManager();
        daily->IsDailyChallengeEnable = available;
        // Set to the same value whether or not the challenge is available, so the cases differ in
        // the enable flag alone.
        daily->MinLevelToShow = 1;
    }
    // Every mission of the run met, whatever the run's trackers count from now on: three stars.
    void MeetEveryMission() {
        // A slot may be empty or hold a mission without state, so both are tested before the
        // counts are touched. Copying the objective's own target works whatever number each
        // mission asks for.
        for (const auto& mission : game->MissionManager()->MissionControllers)
            if (mission && mission->MissionState)
                mission->MissionState->CurrentObjectiveCount =
                    mission->MissionState->ObjectiveCount;
    }
    // Creates a new action, with its own counter, and appends it to the manager's list. Nothing
    // here takes it out again, so a test that adds several for one level has to deactivate each
    // when its case is done.
    testing::TakeOverFinishAction* AddFinishAction(const std::string& levelId) {
        auto* action = world.Create("FinishAction")->AddComponent<testing::TakeOverFinishAction>();
        action->AffectedLevelId = levelId;
        action->IsActive = true;
        game->SpecialActionsManager()->SpecialFinishActions.push_back(action);
        return action;
    }
    enum class Prize { None, Chest, Coins };
    // What a claim of the day's prize leaves: a daily chest opened and granted, or a store item.
    void ClaimDailyPrize(Prize prize) {
        // Writes the claim's outcome directly into the managers. It has to run while the challenge
        // window is still open, since the screen that follows its closing depends on it: a chest
        // leads to the daily reward screen, coins to the buy-success window. Prize::None changes
        // nothing.
        DailyChallengeManager* daily = game->DailyChallengeManager();
        if (prize == Prize::Chest) {
            game->ChestManager()->OpenDailyChallengeChest("chest_dailyChallenge");
            daily->RewardedItem = game->VortaStoreManager()->GetItem("daily_chest");
        } else if (prize == Prize::Coins) {
            daily->RewardedItem = game->VortaStoreManager()->GetItem("daily_coins");
        }
    }
    std::vector<std::string> RewardChestIds() {
        std::vector<std::string> ids;
        // The list itself may be null, which reads as no chests. Ids keep their list order and
        // duplicates, so comparing vectors checks the number of chests as well.
        if (const auto& list = game->ChestManager()->RewardList)
            for (const auto& entry : *list) ids.push_back(entry.ChestId);
        return ids;
    }
    // The scene switch asked for since `before`, as (mode, section, level); none when not.
    struct Switch {
        int mode = 0;
        int section = 0;
        std::string level;
    };
    // A request is recognised by the identity of the data object, not by its contents, so asking
    // again for the same section and level still counts. The caller's shared pointer keeps the old
    // object alive, so a new one cannot turn up at the same address.
    std::optional<Switch> SwitchSince(const std::shared_ptr<GameModeInitialData>& before) {
        VortaLoadingManager* loading = game->LoadingManager();
        const auto& data = loading->GameModeInitialData;
        if (!data || data == before) return std::nullopt;
        return Switch{loading->GameModeToStart, data->SectionToOpen, data->LevelToInit};
    }
    // Taken just before a press and passed to SwitchSince afterwards. Taken earlier, it would make
    // the switch that started the run look like the button's doing.
    std::shared_ptr<GameModeInitialData> LastSwitch() {
        return game->LoadingManager()->GameModeInitialData;
    }

    // Declared first, so it exists before the constructor body loads a scene and is destroyed
    // after the other members.
    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
    // Level ids reported as completed since StartRun, in the order they came.
    std::vector<std::string> records;
    int runStarts = 0;

  private:
    int recordsToken_ = 0;
    int startsToken_ = 0;
};

TEST(LevelCompleteStars, ARecordHasASlotPerObjectiveAndAtLeastMinStarsTheObjectivesDecide) {
    struct Case {
        const char* name;
        std::vector<bool> met;
        int minStars;
        std::vector<bool> stars;
    };
    // When objectives are listed, the slots missing up to minStars are filled with won stars:
    // {true, false} with 3 becomes {true, false, true}. More objectives than minStars are all
    // kept, and a minimum of 1 does not shorten two. An empty list stays empty instead of turning
    // into three free stars.
    const Case cases[] = {
        {"two met", {true, true}, 3, {true, true, true}},
        {"one of two", {true, false}, 3, {true, false, true}},
        {"no objective listed", {}, 3, {}},
        {"five objectives", {true, false, true, false, true}, 3, {true, false, true, false, true}},
        {"fewer slots asked than objectives", {false, true}, 1, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UILevelCompleteController::UnlockedStars(c.met, c.minStars), c.stars);
    }
}

TEST_F(LevelEndWindows, EveryButtonOfTheCompleteWindowRecordsTheLevelOnceTheFailedWindowsNone) {
    using Press = void (UILevelCompleteController::*)();
    struct Case {
        const char* name;
        bool failed;
        Press press;
    };
    // The same three methods are tried on both windows. The complete cases come first, so by the
    // time the failed ones run the level already has a saved record, which must then keep its
    // count.
    const Case cases[] = {
        {"complete, next", false, &UILevelCompleteController::Next},
        {"complete, retry", false, &UILevelCompleteController::Retry},
        {"complete, map", false, &UILevelCompleteController::GoToMap},
        {"failed, next", true, &UILevelCompleteController::Next},
        {"failed, retry", true, &UILevelCompleteController::Retry},
        {"failed, map", true, &UILevelCompleteController::GoToMap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun(kPlainLevel);
        // The number of plays is copied out before the run ends, because saved is a pointer and
        // the object behind it may be the one that gets updated. A level without a record counts
        // as played 0 times.
        const auto saved = game->VortaPlayerManager()->GetLevelPlayerData(kPlainLevel);
        const int timesPlayed = saved ? saved->TimesPlayed : 0;
        // The two branches have different pointer types and meet in the complete window's type, as
        // the lost controller derives from it. That lets one member pointer press the same button
        // on either window.
        UILevelCompleteController* window = c.failed ? Fail() : Complete();
        ASSERT_TRUE(window);
        EXPECT_TRUE(game->IsPaused);
        (window->*c.press)();
        world.StepFrames(1);
        EXPECT_EQ(records,
                  c.failed ? std::vector<std::string>{} : std::vector<std::string>{kPlainLevel});
        const auto record = game->VortaPlayerManager()->GetLevelPlayerData(kPlainLevel);
        // After the complete window a record must exist. After the failed one it exists exactly
        // when it did before, so failing neither creates nor removes it.
        ASSERT_EQ(record != nullptr, !c.failed || saved != nullptr);
        if (record) {
            EXPECT_EQ(record->TimesPlayed, timesPlayed + (c.failed ? 0 : 1));
        }
    }
}

TEST_F(LevelEndWindows, TheMapButtonsAndTheBackKeyReloadOnTheMapUnlessTheDailyChallengeWaits) {
    struct Case {
        const char* name;
        bool failed;
        bool back;
        bool dailyAvailable;
        bool reloads;
    };
    // The daily challenge holds back the back key alone; the map button reloads with the challenge
    // waiting. On the failed window the next button leads to the map as well.
    const Case cases[] = {
        {"complete, back key", false, true, false, true},
        {"complete, back key, daily challenge", false, true, true, false},
        {"complete, map button, daily challenge", false, false, true, true},
        {"failed, back key", true, true, false, true},
        {"failed, next button", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun(kPlainLevel);
        SetDailyChallengeAvailable(c.dailyAvailable);
        UILevelCompleteController* window = c.failed ? Fail() : Complete();
        ASSERT_TRUE(window);
        // Read once the window is up, so the switch that brought the player into this run is not
        // taken for the press's result.
        const auto before = LastSwitch();
        if (c.back)
            platform::BackKey::Press();
        else if (c.failed)
            window->Next();
        else
            window->GoToMap();
        world.StepFrames(1);
        const auto reload = SwitchSince(before);
        ASSERT_EQ(reload.has_value(), c.reloads);
        // Leaving the complete window for the map records the level once. Leaving the failed
        // window records nothing, and neither does a back key that leaves the complete window
        // where it was.
        EXPECT_EQ(records.size(), c.reloads && !c.failed ? 1u : 0u);
        if (!c.reloads) {
            EXPECT_EQ(Top(), kLevelCompleted);
            continue;
        }
        EXPECT_EQ(reload->mode, kMenu);
        EXPECT_EQ(reload->section, kMapSection);
        // The request is visible after one frame, but the menu becomes the current mode only once
        // the scene has loaded, so time is stepped before that check.
        world.StepSeconds(4.0);
        EXPECT_EQ(game->CurrentGameMode()->GameModeType, kMenu);
    }
}

TEST_F(LevelEndWindows, ThreeStarsWinTheLevelsChestWhichThePrizeWidgetOpensAndGrants) {
    struct Case {
        const char* level;
        std::vector<std::string> chests;
    };
    // In this order: level 2's own chest comes once. The third level is still locked for this
    // player, and a locked level shows no star.
    const Case cases[] = {
        {"LVL_0001", {}},
        {"LVL_0002", {"Chest_AttackItem"}},
        {"LVL_0002", {"Chest_LVL2"}},
        {kPlainLevel, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        StartRun(c.level);
        // Done before the window opens, so that the stars it works out already count each mission
        // as met.
        MeetEveryMission();
        UILevelCompleteController* window = Complete();
        ASSERT_TRUE(window && window->PrizeController);
        // Compares the whole list: the first three-star finish of level 2 yields Chest_AttackItem
        // and the second Chest_LVL2, while levels 1 and 3 add nothing.
        EXPECT_EQ(RewardChestIds(), c.chests);
        UILevelPrizeController* prize = window->PrizeController.Get();
        EXPECT_EQ(prize->gameObject()->activeSelf(), !c.chests.empty());
        if (!c.chests.empty()) {
            EXPECT_EQ(prize->ChestAmount->text(), "x1");
            EXPECT_TRUE(prize->TapToOpenText->gameObject()->activeSelf());
            // The chest is already marked as granted while the window still invites a tap, and no
            // tap is made in this test. Opening the prize is therefore not what grants it.
            EXPECT_TRUE(game->ChestManager()->RewardList->front().Granted);
        }
        // Empties the list between cases, or this case's chest would still be in it when the next
        // one compares.
        game->ChestManager()->CleanRewardList();
    }
    EXPECT_EQ(platform::Prefs::GetInt("Level2ChestCollected"), 1);
}

TEST_F(LevelEndWindows, AfterTheChestIconsVisitTheWindowShowsNoPrizeAndNextRecordsOnce) {
    // Left by an earlier chain that ended on the experience screen: the run's start clears it, so
    // the reward screen returns to the window instead of going on down a chain.
    PostRunChain::SetFromLevelComplete();
    StartRun(kPlainLevel);
    // Checks the clearing on its own, so a failure further down cannot be put down to a chain flag
    // left set.
    EXPECT_FALSE(PostRunChain::IsFromLevelComplete());
    SetDailyChallengeAvailable(false);
    UILevelCompleteController* window = Complete({"Chest_LVL1"});
    ASSERT_TRUE(window);
    ASSERT_TRUE(window->Title);
    EXPECT_EQ(window->Title->text(), "Level 3 complete!");
    UILevelPrizeController* prize = window->PrizeController.Get();
    ASSERT_TRUE(prize && prize->gameObject()->activeSelf());
    EXPECT_EQ(prize->ChestAmount->text(), "x1");
    ASSERT_EQ(RewardChestIds(), std::vector<std::string>{"Chest_LVL1"});

    // Opens the reward screen from the widget. This is a detour from the window and not a step of
    // the post-run chain, so closing it has to lead back here.
    prize->OpenPrize();
    world.StepFrames(1);
    auto* reward = TopWindow<UI_RewardScreenController>(kReward);
    ASSERT_TRUE(reward);
    reward->NextScreen();
    world.StepFrames(1);
    // Looked up again, which proves the complete window is back on top before its next button is
    // pressed.
    window = TopWindow<UILevelCompleteController>(kLevelCompleted);
    ASSERT_TRUE(window);
    EXPECT_FALSE(prize->gameObject()->activeSelf());
    EXPECT_TRUE(RewardChestIds().empty());
    EXPECT_TRUE(game->VortaScoreManager()->ChestsCollected.empty());
    // The visit to the reward screen must not record the level; that is left to the button that
    // leaves the window.
    EXPECT_TRUE(records.empty());

    window->Next();
    world.StepFrames(1);
    EXPECT_EQ(records, std::vector<std::string>{kPlainLevel});
    EXPECT_EQ(Top(), kExperience);
}

TEST_F(LevelEndWindows, RetryWithChestsShowsThemThenRestartsTheLevelOnce) {
    StartRun(kPlainLevel);
    UILevelCompleteController* window = Complete({"Chest_LVL1"});
    ASSERT_TRUE(window);
    window->Retry();
    world.StepFrames(1);
    auto* reward = TopWindow<UI_RewardScreenController>(kReward);
    ASSERT_TRUE(reward);
    EXPECT_TRUE(UI_RewardScreenController::retryLevel);
    // The restart waits behind the reward screen: retryLevel is set, but no gameplay mode has
    // started yet.
    EXPECT_EQ(runStarts, 0);
    reward->NextScreen();
    world.StepSeconds(4.0);
    EXPECT_EQ(runStarts, 1);
    EXPECT_EQ(game->GetCurrentLevelId(), kPlainLevel);
    // The flag is static, so if it stayed set after the restart, a later reward screen would see
    // it too.
    EXPECT_FALSE(UI_RewardScreenController::retryLevel);
    // One record in total, although both the retry button and the reward screen's next step had a
    // chance to write one.
    EXPECT_EQ(records, std::vector<std::string>{kPlainLevel});
}

// The post-run chain from the next button, screen by screen, with the preference each step
// leaves behind.
TEST_F(LevelEndWindows, TheNextButtonsChainGoesThroughChestsDailyChallengeAndItsPrize) {
    struct Step {
        int popUp;
        const char* previousPopUp;
    };
    struct Case {
        const char* name;
        bool chests;
        bool daily;
        bool action;
        Prize prize;
        std::vector<Step> steps;
        bool acted;
    };
    const char* kFromNext = PostRunChain::kLevelComplete;
    // Chests come first, then the daily challenge, its prize and the experience screen. An active
    // finish action acts once the first of these screens closes, or at once if there is none. With
    // chests and a challenge both waiting, the steps therefore end at the reward screen. The
    // stored previous pop-up stays set from reward to experience, but is empty once the daily
    // challenge has closed.
    const Case cases[] = {
        {"nothing", false, false, false, Prize::None, {{kExperience, ""}}, false},
        {"finish action", false, false, true, Prize::None, {}, true},
        {"chests",
         true,
         false,
         false,
         Prize::None,
         {{kReward, kFromNext}, {kExperience, kFromNext}},
         false},
        {"chests, finish action", true, false, true, Prize::None, {{kReward, kFromNext}}, true},
        {"daily challenge",
         false,
         true,
         false,
         Prize::None,
         {{kDailyChallenge, kFromNext}, {kExperience, ""}},
         false},
        {"daily challenge, finish action",
         false,
         true,
         true,
         Prize::None,
         {{kDailyChallenge, kFromNext}},
         true},
        {"chests, daily challenge",
         true,
         true,
         false,
         Prize::None,
         {{kReward, kFromNext}, {kDailyChallenge, kFromNext}, {kExperience, ""}},
         false},
        {"chests, daily challenge, finish action",
         true,
         true,
         true,
         Prize::None,
         {{kReward, kFromNext}},
         true},
        {"daily chest prize",
         false,
         true,
         false,
         Prize::Chest,
         {{kDailyChallenge, kFromNext}, {kRewardDailyChallenge, ""}, {kExperience, ""}},
         false},
        {"daily store prize",
         false,
         true,
         false,
         Prize::Coins,
         {{kDailyChallenge, kFromNext}, {kShopSuccess, ""}, {kExperience, ""}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun(kPlainLevel);
        SetDailyChallengeAvailable(c.daily);
        testing::TakeOverFinishAction* action = c.action ? AddFinishAction(kPlainLevel) : nullptr;
        // A prize or chest left by the previous case would add a screen to this one's chain, so
        // both are emptied before the run completes.
        game->DailyChallengeManager()->RewardedItem = nullptr;
        game->ChestManager()->CleanRewardList();
        UILevelCompleteController* window = Complete(
            c.chests ? std::vector<std::string>{"Chest_LVL1"} : std::vector<std::string>{});
        ASSERT_TRUE(window);
        window->Next();
        world.StepFrames(1);
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.popUp);
            // Ends the test at the first wrong screen, since the code below would otherwise act on
            // a window the case does not expect.
            ASSERT_EQ(Top(), step.popUp);
            EXPECT_EQ(platform::Prefs::GetString(PostRunChain::kPreviousPopUpKey),
                      step.previousPopUp);
            // The experience screen is where these chains end, so there is nothing to close and no
            // wait for it to go.
            if (step.popUp == kExperience) break;
            // The controller's class decides how a screen is closed, not its pop-up type. A screen
            // that matches neither branch gets no input and is just waited for.
            if (auto* reward = TopWindow<UI_RewardScreenController>(step.popUp)) {
                reward->NextScreen();
            } else if (auto* challenge = TopWindow<UIDailyChallengeController>(step.popUp)) {
                ClaimDailyPrize(c.prize);
                challenge->ClosePopUp(false);
            }
            // The buy-success window closes by itself.
            StepWhileOnTop(step.popUp);
        }
        // For a case without an action the expected count is 0 and the null pointer is not read.
        EXPECT_EQ(action ? action->acted : 0, c.acted ? 1 : 0);
        EXPECT_EQ(records, std::vector<std::string>{kPlainLevel});
        // The action stays in the manager's list and names the same level as the later cases, so
        // left active it would take over their chains as well.
        if (action) action->IsActive = false;
    }
}

// The failed window names the level, shows the boss of its chapter and, when a purchase over it
// has closed, plays the level again.
TEST_F(LevelEndWindows, TheFailedWindowShowsItsChaptersBossAndRetriesAfterAPurchase) {
    StartRun(kPlainLevel);
    UILevelLostController* window = Fail();
    ASSERT_TRUE(window && window->Title);
    EXPECT_EQ(window->Title->text(), "Level 3");
    // Checked with an assertion before the loop, which expects the first image alone to be active:
    // level 3 belongs to chapter index 0.
    ASSERT_EQ(window->BossImages.size(), 6u);
    for (size_t chapter = 0; chapter < window->BossImages.size(); ++chapter)
        EXPECT_EQ(window->BossImages[chapter]->activeSelf(), chapter == 0) << chapter;
    // Raises the closing event directly, with no purchase made, so what is tested is the failed
    // window's reaction to it.
    UIStoreItemBuySuccess::OnItemBuySuccessClosed.Raise();
    world.StepSeconds(4.0);
    EXPECT_EQ(runStarts, 1);
    EXPECT_EQ(game->GetCurrentLevelId(), kPlainLevel);
    EXPECT_TRUE(records.empty());
}

// Giving up on the continue pop-up: the failed window covers the run and the game stays paused,
// though the continue pop-up resumes it as it goes.
TEST_F(LevelEndWindows, GivingUpOnTheContinueLeavesTheFailedWindowOverAPausedGame) {
    StartRun(kPlainLevel);
    // Checks the starting state before the death is staged, so a player without lives fails here
    // and not later as a missing pop-up.
    ASSERT_GT(game->VortaPlayerManager()->Player()->Lives, 0.f);
    game->VortaPlayerManager()->PlayerController()->ChangeState(VortaPlayerStateEnum::Die);
    world.StepSeconds(4.0);
    auto* giveUp = TopWindow<UI_ContinueGameController>(static_cast<int>(VortaPopUpType::Continue));
    ASSERT_TRUE(giveUp);
    giveUp->Retry();
    // A whole second instead of one frame, so the closing continue pop-up has had its chance to
    // resume the game before the pause is checked.
    world.StepSeconds(1.0);
    EXPECT_EQ(Top(), kLevelFailed);
    EXPECT_TRUE(game->IsPaused);
}

}  // namespace
}  // namespace Vorta
