/*
 * The tests start the packaged game from the splash scene, enter a level and drive the pause
 * window, the quit confirmation, the settings window and the continue pop-up as a player would.
 * One fixture does the start-up and keeps the simulated world and the game manager that its tests
 * share. Time moves only when a test steps the world, so a check placed before a step sees what a
 * call did at once, and a check after it sees what needed frames. Pop-ups are identified by the
 * kind of the one on top, while game state is read from the manager and the current mode.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/ReturningPlayer.h"
#include "game/flow/VortaCharacterManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/ChestManager.h"
#include "game/progression/TutorialListData.h"
#include "game/progression/TutorialManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/hud/UIPauseController.h"
#include "game/ui/hud/UIQuitWithBoosters.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "game/ui/menus/UISettingsController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiAutomation.h"

namespace Vorta {
namespace {

using PlexaRunnerEngine::UIManager;

constexpr int kSplash = 2;
// kMenu and kGameplay are compared with GameModeType, while kSplash is a scene index for
// LoadScene, so the 2 they share does not link them.
constexpr int kMenu = 2;
constexpr int kGameplay = 3;
constexpr int kPause = static_cast<int>(VortaPopUpType::Pause);
constexpr int kQuitWithBoosters = static_cast<int>(VortaPopUpType::QuitWithBoosters);
constexpr int kContinue = static_cast<int>(VortaPopUpType::Continue);
// Longer than the pause root's out animation.
constexpr double kOutAnimation = 0.4;

template <class T>
T* Find() {
    return platform::World::Current().FindObjectOfType<T>();
}

// The packaged game, from the splash, in a run of a level whose tutorials are skipped, paused
// through the HUD as its pause button does.
class PauseRun : public ::testing::Test {
  protected:
    // The player is stored before the splash loads so that the start-up already finds a returning
    // player. The manager is fetched after six simulated seconds, once that start-up has run.
    PauseRun() {
        testing::StoreReturningPlayer();
        platform::SceneManager::LoadScene(kSplash);
        world.StepSeconds(6.0);
        game = VortaGameManager::Instance();
        TutorialManager* tutorials = TutorialManager::Instance();
        // The empty list has to be in place and marked initialised before GoToLevel, or the level
        // could start a tutorial over the run.
        tutorials->Tutorials = std::make_shared<TutorialListData>();
        tutorials->IsInitialized = true;
        game->GoToLevel("LVL_0003");
        world.StepSeconds(4.0);
    }

    // Both helpers give -1 when there is nothing to report, so a test can compare with -1 to say
    // that no pop-up is left.
    int Kind() { return game->CurrentGameMode() ? game->CurrentGameMode()->GameModeType : -1; }
    int Top() {
        UIManager* top = game->PopUpManager()->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    // A failed expectation here does not end the test, because a fatal assertion needs a function
    // that returns void. Callers therefore assert on the returned pointer before they use it.
    UIPauseController* OpenPause() {
        Find<UIHUDGameplay>()->Pause();
        world.StepFrames(1);
        EXPECT_EQ(Top(), kPause);
        return Find<UIPauseController>();
    }
    bool HudOpen() {
        // Either state counts, so the result does not depend on how far the HUD has got from one
        // to the other.
        const auto state = Find<UIHUDGameplay>()->Animator->GetCurrentAnimatorStateInfo(0);
        return state.IsName("Open") || state.IsName("Opened");
    }
    static platform::CanvasGroup* Group(UIPauseController* pause) {
        return pause->WindowManager->GetComponent<platform::CanvasGroup>();
    }
    // The scene is reloaded and a mode of that kind starts.
    void ExpectReloadInto(int kind) {
        // The mode after a restart has the same kind as before it, so Kind() alone would also pass
        // if nothing were reloaded. Counting the start events tells the two apart. The handler
        // captures a local by reference and must be removed before the method returns.
        int starts = 0;
        const int token = PlexaRunnerEngine::GameMode::OnGameModeStarted.Subscribe(
            [&](PlexaRunnerEngine::GameMode* mode) { starts += mode->GameModeType == kind; });
        world.StepSeconds(6.0);
        PlexaRunnerEngine::GameMode::OnGameModeStarted.Unsubscribe(token);
        EXPECT_GE(starts, 1);
        EXPECT_EQ(Kind(), kind);
    }

    // Members are built in order before the constructor body runs, so the world already exists
    // when the body loads the scene.
    platform::testing::TestWorld world;
    VortaGameManager* game = nullptr;
};

TEST_F(PauseRun, ShowsTheRunPausedAndContinueResumesOnlyAfterTheRootsOutAnimation) {
    ASSERT_EQ(Kind(), kGameplay);
    struct Case {
        bool closeWithAnimation;
    };
    // Both passes use the same run, so the first must leave it fully resumed for the second to
    // pause it again.
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.closeWithAnimation);
        UIPauseController* pause = OpenPause();
        ASSERT_TRUE(pause && pause->Animator);
        EXPECT_TRUE(game->IsPaused);
        EXPECT_FALSE(HudOpen());
        EXPECT_TRUE(pause->Animator->gameObject()->activeSelf());
        ASSERT_TRUE(pause->WinConditionsController);
        EXPECT_EQ(pause->WinConditionsController->LevelId, "LVL_0003");
        EXPECT_FALSE(pause->WinConditionsController->GetWinConditions().empty());

        int continues = 0;
        // The subscription spans only the call to Continue, so a count of 1 proves that the event
        // is raised inside it, before any frame passes.
        const int token = UIPauseController::OnPauseContinue.Subscribe([&] { ++continues; });
        pause->CloseWithAnimation = c.closeWithAnimation;
        pause->Continue();
        UIPauseController::OnPauseContinue.Unsubscribe(token);
        EXPECT_EQ(continues, 1);
        EXPECT_EQ(pause->Animator->gameObject()->activeSelf(), c.closeWithAnimation);
        // The flag decides only whether the root stays visible. In both passes the run must still
        // be paused two frames later and resume after the full wait.
        world.StepFrames(2);
        EXPECT_TRUE(game->IsPaused) << "resumed before the out animation ended";
        EXPECT_EQ(Top(), kPause);
        world.StepSeconds(kOutAnimation);
        EXPECT_FALSE(game->IsPaused);
        EXPECT_EQ(Top(), -1);
        world.StepFrames(1);
        EXPECT_TRUE(HudOpen());
    }
    // The window's own part comes back at the next showing, also after an instant close.
    UIPauseController* again = OpenPause();
    ASSERT_TRUE(again && again->Animator);
    EXPECT_TRUE(again->Animator->gameObject()->activeSelf());
}

TEST_F(PauseRun, LeavingWithABoosterInUseAsksFirstAndBackReturnsToThePause) {
    VortaPlayerController* hero = VortaPlayerController::Playing();
    ASSERT_TRUE(hero);
    hero->AddActiveBooster(VortaPlayerController::SHIELD_BOOSTER);
    UIPauseController* pause = OpenPause();
    ASSERT_TRUE(pause);
    // The pause hands this value on to the confirmation, where it is read back as WithAnimation.
    pause->ExitWithAnimation = false;
    struct Case {
        std::string name;
        bool toMenu;
        bool byBackKey;
    };
    for (const Case& c :
         {Case{"restart, back button", false, false}, Case{"menu, back key", true, true}}) {
        SCOPED_TRACE(c.name);
        // The confirmation has to remember which way out was asked for: GoToMenu gives Exit true,
        // and Restart gives false.
        c.toMenu ? pause->GoToMenu() : pause->Restart();
        world.StepFrames(1);
        ASSERT_EQ(Top(), kQuitWithBoosters);
        auto* confirm = Find<UIQuitWithBoosters>();
        ASSERT_TRUE(confirm);
        EXPECT_EQ(confirm->Exit, c.toMenu);
        EXPECT_FALSE(confirm->WithAnimation);
        EXPECT_TRUE(game->IsPaused);
        if (c.byBackKey)
            platform::BackKey::Press();
        else
            confirm->Back();
        world.StepFrames(2);
        EXPECT_EQ(Top(), kPause);
        // The same pause object serves the next pass and the final restart, so it must have
        // stopped waiting once it is on top again.
        EXPECT_FALSE(pause->IsWaitingForOtherPopUpDismiss);
        EXPECT_TRUE(game->IsPaused);
        EXPECT_FALSE(HudOpen());
    }

    // Confirming restarts the level and forgets the run's chests.
    ChestManager* chests = game->ChestManager();
    ASSERT_TRUE(chests);
    // A reward is planted first, so that finding none after QuitRestart means it was removed. An
    // unset list and an empty one both count as forgotten.
    chests->RewardList = std::vector<ChestManager::ChestRewardData>{{"chest", {}, false}};
    pause->Restart();
    world.StepFrames(1);
    ASSERT_EQ(Top(), kQuitWithBoosters);
    Find<UIQuitWithBoosters>()->QuitRestart();
    EXPECT_TRUE(!chests->RewardList || chests->RewardList->empty());
    ExpectReloadInto(kGameplay);
    EXPECT_EQ(game->GetCurrentLevelId(), "LVL_0003");
}

TEST_F(PauseRun, QuittingWithoutBoostersTakesTheDefenceItemsBonusOffBeforeTheReload) {
    VortaCharacterManager* characters = game->VortaCharacterManager();
    ASSERT_TRUE(characters);
    PlexaRunnerEngine::GameCharacter* character = characters->GameCharacterInstance();
    ASSERT_TRUE(character && character->Level);
    auto entry = characters->GetPlayerCharacterLevelData(character->Id);
    ASSERT_TRUE(entry);
    // "Defense2" gives 2 points while it is equipped.
    entry->Inventory = std::vector<std::string>{"Defense2"};
    // The base is read before the two points are added. With a base of 5 the defence goes to 7 and
    // must come back to 5.
    const int base = character->Level->Defense;
    characters->AddDefensePointsToCharacter(2);

    UIPauseController* pause = OpenPause();
    ASSERT_TRUE(pause);
    pause->GoToMenu();
    // No frame has been stepped yet, so the bonus must come off inside GoToMenu. With no booster
    // in use there is no confirmation to answer first.
    EXPECT_EQ(character->Level->Defense, base);
    ExpectReloadInto(kMenu);
}

TEST_F(PauseRun, SettingsHideThePauseUntilTheyGoWhicheverWayTheyGo) {
    struct Case {
        std::string name;
        std::function<void(UISettingsController&)> leave;
    };
    const std::vector<Case> cases = {
        {"save", [](UISettingsController& s) { s.SaveAndClose(); }},
        {"close", [](UISettingsController& s) { s.Close(); }},
        {"back key", [](UISettingsController&) { platform::BackKey::Press(); }},
    };
    UIPauseController* pause = OpenPause();
    ASSERT_TRUE(pause && Group(pause));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pause->OpenSettings();
        world.StepFrames(1);
        ASSERT_EQ(Top(), static_cast<int>(VortaPopUpType::Settings));
        // The pause is hidden through its canvas group and stays active: it turns transparent and
        // lets touches through, and leaving the settings only has to reverse that.
        EXPECT_FLOAT_EQ(Group(pause)->alpha(), 0.f);
        EXPECT_FALSE(Group(pause)->blocksRaycasts());
        EXPECT_TRUE(pause->WindowManager->gameObject()->activeInHierarchy());
        auto* settings = Find<UISettingsController>();
        ASSERT_TRUE(settings);
        c.leave(*settings);
        world.StepSeconds(1.0);
        EXPECT_EQ(Top(), kPause);
        EXPECT_FLOAT_EQ(Group(pause)->alpha(), 1.f);
        EXPECT_TRUE(Group(pause)->blocksRaycasts());
        EXPECT_TRUE(game->IsPaused);
        EXPECT_FALSE(HudOpen());
    }
}

// The continue pop-up after a death with lives left: its counter shows the player's lives and
// the packaged continue button takes a click as a finger's.
TEST_F(PauseRun, TheContinuePopUpCountsTheLivesAndItsButtonTakesAClick) {
    // The count is taken before the death, and the pop-up must still show it in full: dying costs
    // nothing here, and the click on continue takes the life. With 3 lives the text is "x 3" and 2
    // remain after the click.
    const float lives = game->VortaPlayerManager()->Player()->Lives;
    ASSERT_GT(lives, 1.f);
    VortaPlayerController::Playing()->ChangeState(VortaPlayerStateEnum::Die);
    world.StepSeconds(4.0);
    ASSERT_EQ(Top(), kContinue);
    auto* screen = Find<UI_ContinueGameController>();
    ASSERT_TRUE(screen && screen->LivesController && screen->LivesController->LivesText);
    // Lives is a float, and without the cast to int the text would end in decimals, as in
    // "3.000000".
    EXPECT_EQ(screen->LivesController->LivesText->text(), "x " + std::to_string(int(lives)));
    EXPECT_FLOAT_EQ(screen->LivesController->CurrentValue, lives);

    EXPECT_EQ(platform::UiAutomation::TryClickButtonNamed("ContinueButton"), "");
    EXPECT_TRUE(screen->ContinuePulse);
    EXPECT_FLOAT_EQ(game->VortaPlayerManager()->Player()->Lives, lives - 1.f);
    world.StepSeconds(1.5);
    EXPECT_FALSE(game->IsPaused);
    EXPECT_EQ(Top(), -1);
}

}  // namespace
}  // namespace Vorta
