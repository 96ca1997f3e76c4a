/*
 * Runs tutorials from trigger to end on a test track with a running hero, using the packaged
 * tutorial window and records written by each test. A trigger asks the manager for a tutorial, the
 * window opens through the pop-up manager, and the gesture a step asks for moves it to the next
 * step or closes it. Meanwhile the game may be paused and the hero stops listening to gestures,
 * and the tests check that both are given back. Many of them depend on time: opening a window
 * already uses 0.15 s, which counts towards the delays that follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "PlexaRunnerEngine/input/InputManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/TransformationManagerOptions.h"
#include "game/flow/AppConfigData.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/progression/GameTutorialEvent.h"
#include "game/progression/TutorialListData.h"
#include "game/progression/TutorialManager.h"
#include "game/services/StartedLanguages.h"
#include "game/track/DailyChallengeCollectible.h"
#include "game/track/TutorialInstantiateTrigger.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/GameObject.h"

namespace Vorta {
namespace {

using S = VortaPlayerStateEnum;
using PlexaRunnerEngine::InputManager;

// As an integer, because pop-ups are compared by their integer type.
constexpr int kTutorialPopUp = static_cast<int>(VortaPopUpType::Tutorial);

// Packaged captions: the swipes right, left, up and down, the tap and a continue.
std::string StepText(int gesture, bool pause, const std::string& extra = "") {
    // Indexed by gesture, so the order matters. StepText(2, true) gives textid tutorial_swipe_up,
    // gesture "2" and pause "True".
    static const char* kCaptions[] = {"swipe_right", "swipe_left", "swipe_up",
                                      "swipe_down",  "tap",        "continue_coins"};
    // Gestures outside 0 to 5 have no caption of their own here and borrow the tap's, for instance
    // the transformation steps and the unknown gesture 42.
    const std::string caption = gesture >= 0 && gesture <= 5 ? kCaptions[gesture] : "tap";
    // The extra text goes in just before the closing brace, so it has to bring its own leading
    // comma, as in ,"p_delay":"1.5".
    return R"({"textid":"tutorial_)" + caption + R"(","gesture":")" + std::to_string(gesture) +
           R"(","pause":")" + (pause ? "True" : "False") + "\"" + extra + "}";
}

// The hero running on a test track in a gameplay mode, the packaged tutorial window behind the
// game's pop-up manager, English captions, and the test's own tutorial records.
class TutorialRun : public ::testing::Test {
  protected:
    // Builds what a trigger depends on before a test can launch one: the gameplay mode with its
    // level, the pop-up manager with the tutorial window registered, the language, and a hero that
    // is already running.
    TutorialRun() {
        platform::GameObject* run = track.world.Create("Gameplay");
        score = run->AddComponent<PlexaRunnerEngine::ScoreManager>();
        score->Init(true);
        gameplay = run->AddComponent<VortaGameplayGameMode>();
        gameplay->ScoreManager = score;
        // A level on which tutorials open, so tests that do not care about the level can leave it
        // alone.
        gameplay->LevelIdToInit = "LVL_0001";
        popUps = track.world.Create("PopUps")->AddComponent<VortaPopUpManager>();
        popUps->PopUpsData = {{VortaPopUpType::LevelInfo, "/UI_LevelInfo", {}},
                              {VortaPopUpType::Tutorial, "/UI_GameHUD_Tutorial", {}}};
        popUps->Init(true);
        testing::StartLanguages(1, "en");
        track.SpawnHero();
        track.hero->ChangeState(S::Run);
        tutorials = TutorialManager::Instance();
        // Records the ids in the order in which the events arrive, so a test can check how many
        // starts and ends there were as well as which.
        started = GameTutorialEvent::OnStartTutorialEvent.Subscribe(
            [this](std::shared_ptr<TutorialData> record) { starts.push_back(record->Id); });
        ended = GameTutorialEvent::OnEndTutorialEvent.Subscribe(
            [this](std::shared_ptr<TutorialData> record) { ends.push_back(record->Id); });
    }
    // The events are static and outlive the test, and the handlers capture this object. Left
    // subscribed, they would write into destroyed vectors in a later test.
    ~TutorialRun() override {
        GameTutorialEvent::OnStartTutorialEvent.Unsubscribe(started);
        GameTutorialEvent::OnEndTutorialEvent.Unsubscribe(ended);
        score->gameObject()->SetActive(false);
        track.hero->gameObject()->SetActive(false);
    }

    // One tutorial "T" of these steps, and "Passed" marked passed.
    void Records(const std::string& steps) {
        // Uses the doubly wrapped form of the set. Steps are pasted into the array as they come,
        // so several are joined with commas by the caller.
        tutorials->Tutorials = TutorialListData().Deserialize(
            R"({"tutorials":{"tutorials":[{"id":"T","steps":[)" + steps +
            R"(]},{"id":"Passed","passed":"True","steps":[)" + StepText(4, true) + "]}]}}");
        ASSERT_TRUE(tutorials->Tutorials);
        // Set by hand because Init is not run here. These records take the place of the packaged
        // set.
        tutorials->IsInitialized = true;
    }
    // Makes a new trigger on each call, so a test can launch the same tutorial more than once.
    TutorialInstantiateTrigger* Trigger(const std::string& id) {
        auto* trigger = track.world.Create("Tutorial")->AddComponent<TutorialInstantiateTrigger>();
        trigger->TutorialId = id;
        return trigger;
    }
    // The window, once its gestures are heard.
    GameTutorialEvent* Open(const std::string& id = "T") {
        Trigger(id)->LaunchTrigger();
        // Gestures are ignored for the first 0.1 s after the window shows. Stepping 0.15 s gets
        // past that, so a swipe right after Open counts.
        track.world.StepSeconds(0.15);
        return tutorials->ActualTutorial.Get();
    }
    // A window that is gone and one that is merely inactive both count as closed.
    bool WindowOpen() const {
        GameTutorialEvent* window = tutorials->ActualTutorial.Get();
        return window && window->gameObject()->activeInHierarchy();
    }
    bool Paused() const { return VortaGameManager::Instance()->IsPaused; }
    // False while a tutorial holds the hero's gestures, and after a last step that blocks input.
    bool Listening() const { return track.hero->Data.ListenEvents; }
    // Needs a current window, so it is called only while a tutorial is open.
    std::string Caption() const { return tutorials->ActualTutorial->TutorialText->text(); }

    testing::HeroTrack track;
    PlexaRunnerEngine::ScoreManager* score = nullptr;
    VortaGameplayGameMode* gameplay = nullptr;
    VortaPopUpManager* popUps = nullptr;
    TutorialManager* tutorials = nullptr;
    std::vector<std::string> starts;
    std::vector<std::string> ends;
    int started = 0;
    int ended = 0;
};

TEST_F(TutorialRun, ATriggerOpensOnTheTeachingLevelsOnlyAndNeverForAPassedOrUnknownRecord) {
    Records(StepText(2, true));
    struct Case {
        const char* level;
        const char* id;
        bool daily;
        bool cardsOff;
        bool opens;
    };
    // LVL_0001 and LVL_0030 open without the daily challenge and LVL_0006 does not open even with
    // it. LVL_0007 opens only while the challenge is on and its cards have not been switched off.
    // The last two cases use a teaching level, so there it is the record that prevents opening.
    for (const Case& c :
         {Case{"LVL_0006", "T", true, false, false}, Case{"LVL_0001", "T", false, false, true},
          Case{"LVL_0030", "T", false, false, true}, Case{"LVL_0007", "T", false, false, false},
          Case{"LVL_0007", "T", true, false, true}, Case{"LVL_0007", "T", true, true, false},
          Case{"LVL_0001", "Passed", false, false, false},
          Case{"LVL_0001", "Missing", false, false, false}}) {
        SCOPED_TRACE(std::string(c.level) + " " + c.id);
        gameplay->LevelIdToInit = c.level;
        auto app = std::make_shared<AppConfigData>();
        app->ParseJson(c.daily ? R"({"daily_challenge":"True"})"
                               : R"({"daily_challenge":"False"})");
        VortaConfigManager::Instance()->AppConfig = app;
        auto* trigger = Trigger(c.id);
        // Raised after the trigger is created, so that the trigger is there to hear it.
        if (c.cardsOff) DailyChallengeCollectible::OnDailyChallengeOff.Raise();
        // Puts another pop-up on top first. This shows both that an opening tutorial takes its
        // place and that a refused one leaves it alone.
        popUps->Show(static_cast<int>(VortaPopUpType::LevelInfo), true);
        PlexaRunnerEngine::UIManager* before = popUps->GetPreviousPopUp();
        trigger->LaunchTrigger();
        track.world.StepFrames(1);
        EXPECT_EQ(WindowOpen(), c.opens);
        EXPECT_EQ(Listening(), !c.opens);
        PlexaRunnerEngine::UIManager* top = popUps->GetPreviousPopUp();
        // With no pop-up the type becomes -1, which matches neither expectation, so an empty queue
        // fails instead of passing unnoticed.
        EXPECT_EQ(top ? top->PopUpType : -1, c.opens ? kTutorialPopUp : before->PopUpType);
        // The pop-up it opens over is dismissed.
        EXPECT_EQ(before->gameObject()->activeInHierarchy(), !c.opens);
        // The manager, the hero and the queue are shared by all cases. Ending the tutorial, giving
        // the gestures back and clearing the queue keep one case from deciding the next.
        if (c.opens) tutorials->EndTutorial();
        track.hero->RestoreListenEvent();
        popUps->ClearQueue();
        track.world.StepFrames(1);
    }
}

TEST_F(TutorialRun, TwoTriggersOfOneTutorialRunItTwiceEachStartingAndEndingOnce) {
    Records(StepText(2, true) + "," + StepText(3, true));
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(Open());
        // The first swipe answers the first step and brings up the second, so the window has to
        // stay open until the swipe down.
        track.Swipe("up");
        EXPECT_TRUE(WindowOpen());
        track.Swipe("down");
        track.world.StepFrames(1);
        EXPECT_FALSE(WindowOpen());
    }
    // Two runs of two steps each still give one start and one end per run: the events belong to
    // the tutorial, not to its steps. Finishing the first run does not keep a second trigger from
    // opening it again.
    EXPECT_EQ(starts, (std::vector<std::string>{"T", "T"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"T", "T"}));
}

TEST_F(TutorialRun, GesturesAreHeardOnlyATenthOfASecondAfterTheWindowShows) {
    Records(StepText(2, true));
    Trigger("T")->LaunchTrigger();
    // At 0.05 s the swipe is dropped and the window stays. After another 0.1 s the clock is at
    // 0.15 s, and the same swipe ends the step.
    track.world.StepSeconds(0.05);
    track.Swipe("up");
    EXPECT_TRUE(WindowOpen());
    track.world.StepSeconds(0.1);
    track.Swipe("up");
    track.world.StepFrames(1);
    EXPECT_FALSE(WindowOpen());
}

TEST_F(TutorialRun, ADelayedPauseComesAfterItsDelayAndASwipeBeforeItStillEndsTheStep) {
    Records(StepText(2, true, R"(,"p_delay":"1.5")") + "," + StepText(4, true));
    ASSERT_TRUE(Open());
    // The 0.15 s spent in Open and this 0.85 s make 1.0 s, still short of the 1.5 s delay.
    track.world.StepSeconds(0.85);
    EXPECT_FALSE(Paused());
    track.Swipe("up");
    EXPECT_EQ(Caption(), "Tap to attack");
    // This brings the total to 1.6 s, just past the first step's delay. The game is paused by then
    // although the swipe has already moved on to the second step.
    track.world.StepSeconds(0.6);
    EXPECT_TRUE(Paused());
    // Raising the event directly stands for a tap anywhere, without going through screen
    // coordinates.
    InputManager::Tap.Raise(nullptr);
    track.world.StepFrames(1);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Listening());
}

// The unpause would give the gestures back, but nothing paused this game.
TEST_F(TutorialRun, ATutorialEndedBeforeItsPauseGivesTheGesturesBackAtOnce) {
    Records(StepText(2, true, R"(,"p_delay":"1.5")"));
    ASSERT_TRUE(Open());
    EXPECT_FALSE(Listening());
    track.Swipe("up");
    // Runs well past the 1.5 s mark, so a pause left pending by the closed tutorial would show up
    // here.
    track.world.StepSeconds(2.0);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Listening());
}

TEST_F(TutorialRun, SwipingRightThenTappingMovesOneLaneAndShowsTheTapCaptionWithoutArrow) {
    Records(StepText(0, true) + "," + StepText(4, true));
    GameTutorialEvent* window = Open();
    ASSERT_TRUE(window);
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Caption(), "Swipe right to change lane");
    // The arrow belongs to the swipe step. It is off again once the tap step is showing.
    EXPECT_TRUE(window->TutorialArrow->activeSelf());
    track.Swipe("right");
    EXPECT_EQ(Caption(), "Tap to attack");
    EXPECT_FALSE(window->TutorialArrow->activeSelf());
    InputManager::Tap.Raise(nullptr);
    // One second is enough for the lane change to finish before the position is read.
    track.world.StepSeconds(1.0);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Listening());
    // One lane is 3 units wide, so a single move to the right takes the hero from 7.5 to 10.5. A
    // swipe that was counted twice would miss this mark.
    EXPECT_NEAR(track.HeroPosition().x, 10.5f, 0.05f);
}

TEST_F(TutorialRun, ALastStepThatBlocksInputLeavesTheHeroDeafAfterTheUnpause) {
    Records(StepText(3, true, R"(,"block_input":"True")"));
    ASSERT_TRUE(Open());
    track.Swipe("down");
    track.world.StepFrames(1);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Paused());
    // Elsewhere the unpause returns the gestures to the hero. Here the last step's block_input has
    // to outlast it.
    EXPECT_FALSE(Listening());
    track.Swipe("left");
    track.world.StepSeconds(1.0);
    // The swipe to the left goes unheard, so the hero is still in the lane at 7.5.
    EXPECT_NEAR(track.HeroPosition().x, 7.5f, 0.05f);
}

TEST_F(TutorialRun, AContinueStepEndsByItselfAfterTwoSeconds) {
    Records(StepText(5, true));
    ASSERT_TRUE(Open());
    // With the 0.15 s from Open the step is 1.85 s old and still showing. The next 0.3 s take it
    // to 2.15 s, past its two seconds, with no gesture made.
    track.world.StepSeconds(1.7);
    EXPECT_TRUE(WindowOpen());
    track.world.StepSeconds(0.3);
    EXPECT_FALSE(WindowOpen());
    EXPECT_FALSE(Paused());
    EXPECT_TRUE(Listening());
}

TEST_F(TutorialRun, AStepWithoutTemplateWaitsForTheManagersNextStep) {
    // Called with no tutorial open, where it must do nothing.
    tutorials->NextTutorialStep();
    // Gesture 42 has no template in the window, so nothing listens for an answer to this step.
    Records(StepText(42, true));
    ASSERT_TRUE(Open());
    // Tries the four swipes and the tap, none of which may end the step.
    for (const char* direction : {"up", "down", "left", "right"}) track.Swipe(direction);
    InputManager::Tap.Raise(nullptr);
    track.world.StepFrames(1);
    EXPECT_TRUE(WindowOpen());
    // The step is also the last one, so moving on ends the tutorial and raises its end event.
    tutorials->NextTutorialStep();
    track.world.StepFrames(1);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(ends, std::vector<std::string>{"T"});
    // With the tutorial over, a further call must not raise the end event a second time.
    tutorials->NextTutorialStep();
    EXPECT_EQ(ends, std::vector<std::string>{"T"});
}

// A transformation step over the hero's device with the team "Quadrox", "Pyrokin",
// "Crystallor": the buttons the step leaves, the team after it, and the charge 0.2 s later.
TEST_F(TutorialRun, ATransformationStepNarrowsTheButtonsToItsAlienAndChargesTheDevice) {
    TransformationManager* device = track.hero->TransformationManager.Get();
    ASSERT_TRUE(device);
    struct Case {
        int gesture;
        std::vector<std::string> team;
        std::vector<bool> shown;
        std::vector<std::string> teamAfter;
    };
    const std::vector<std::string> team = {"Quadrox", "Pyrokin", "Crystallor"};
    // Gesture 8 leaves the centre button, where the team has Pyrokin. Gesture 16 wants Buzzmire,
    // who is not in the team, so Buzzmire takes the first place from Quadrox and the left button
    // stays. Gesture 6 asks for no particular alien, so no options are sent and the list stays
    // empty.
    for (const Case& c :
         {Case{8, team, {false, true, false}, team},
          Case{16, team, {true, false, false}, {"Buzzmire", "Pyrokin", "Crystallor"}},
          Case{6, team, {}, team}}) {
        SCOPED_TRACE(c.gesture);
        // Team, charge and buttons are put back for each case, because the previous one may have
        // swapped an alien in and has filled the charge.
        device->CharactersTeam = c.team;
        device->CurrentRechargeTime = 0.f;
        device->SetOptions(0, true, false);
        // The plain transformation step leaves the buttons as they are.
        std::vector<bool> shown;
        // Subscribed after SetOptions above, so that call's own change is not recorded, and
        // dropped right after Open, so the list holds what the step itself sent.
        const int token = TransformationManager::OnOptionsChanged.Subscribe(
            [&](const TransformationManagerOptions& options, bool) {
                shown = {options.ShowLeftOption, options.ShowCenterOption, options.ShowRightOption};
            });
        Records(StepText(c.gesture, true));
        ASSERT_TRUE(Open());
        TransformationManager::OnOptionsChanged.Unsubscribe(token);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(device->CharactersTeam, c.teamAfter);
        track.world.StepSeconds(0.15);
        // The charge was set to zero above, so a full one shows that the step filled the device
        // and did not wait for it to recharge.
        EXPECT_FLOAT_EQ(device->GetRechargePercentage(), 1.f);

        // The start of a transformation is the answer this step waits for. It closes the window
        // without a swipe or a tap.
        TransformationManager::OnTransformationStart.Raise(nullptr);
        track.world.StepFrames(1);
        // The transformation begins with its full time left.
        EXPECT_FLOAT_EQ(device->CurrentTransformationTime, device->TransformationTime);
        EXPECT_TRUE(Listening());
        EXPECT_FALSE(WindowOpen());
    }
}

TEST_F(TutorialRun, ATransformationStepWithAnEmptyTeamIsLoggedAndStillEnds) {
    TransformationManager* device = track.hero->TransformationManager.Get();
    ASSERT_TRUE(device);
    // With nobody in the team there is no button to leave, which the step reports in the log.
    device->CharactersTeam.clear();
    Records(StepText(7, true));
    ASSERT_TRUE(Open());
    EXPECT_TRUE(track.world.log().Contains(
        "[TransformIntoAlienTutorialEvent] There is not enough options"));
    // The step still listens for a transformation, so the player is not stuck behind the window.
    TransformationManager::OnTransformationStart.Raise(nullptr);
    track.world.StepFrames(1);
    EXPECT_FALSE(WindowOpen());
}

}  // namespace
}  // namespace Vorta
