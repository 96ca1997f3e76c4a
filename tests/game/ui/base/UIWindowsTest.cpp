/*
 * Exercises pop-ups, window controllers, the back key, the HUD and tutorials in a headless world
 * over test resources. The base fixture fills and initialises the pop-up manager and records
 * dismissals in `heard`; tests then show windows by id, close them or press back, and compare the
 * counters, the top of the stack and that record. Frames advance only when a test steps them, so
 * checks made before a step show what happens at once. A second fixture adds starting a tutorial
 * and listing its visible steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/data/PlayerData.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/GameUiTestTypes.h"
#include "game/ui/base/HUDInstancer.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "game/ui/hud/UITutorial.h"
#include "game/ui/hud/UITutorialManager.h"
#include "game/ui/menus/UIHUDMenu.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/loop/Application.h"
#include "platform/storage/Prefs.h"
#include "platform/testing/TestWorld.h"
#include "platform/ui/BackKey.h"

namespace Vorta::testing {
namespace {

// A level window that a player of any level is inside.
constexpr int kAnyLevel = 1000;

using platform::GameObject;
using platform::Prefs;
using PlexaRunnerEngine::PopUpManager;
using PlexaRunnerEngine::UIManager;
using Lines = std::vector<std::string>;

// These ids turn up as numbers in the dismissal texts: Screen1 is 1, Screen2 is 2 and the animated
// window is 3, while "Bare" is 4.
constexpr int kScreen1 = static_cast<int>(VortaPopUpType::TeamSelection);
constexpr int kScreen2 = static_cast<int>(VortaPopUpType::LevelInfo);
constexpr int kAnimated = static_cast<int>(VortaPopUpType::LevelCompleted);

// The game's pop-ups over tests/data/ui: "Screen1" and "Screen2" have no animator (Screen1 has
// a close sound, Screen2 an open sound), "AnimatedScreen" plays Animators/Window on "open" and
// "close". Their roots are UIWindowManagers over a CountingController; "Bare" is a
// UIWindowManager alone. Dismissals are heard as "dismissed:<id>".
class UIWindowsTest : public ::testing::Test {
  protected:
    UIWindowsTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "ui") {
        // At this rate a frame lasts 0.025 s, so 12 frames make 0.3 s.
        platform::Application::SetTargetFrameRate(40);
        popUps = world.Create("PopUps")->AddComponent<VortaPopUpManager>();
        // The leading slash is needed, since a path is joined to the folder name with nothing in
        // between.
        popUps->PopUpsData = {{VortaPopUpType::LevelFailed, "/Bare", {}},
                              {VortaPopUpType::LevelCompleted, "/AnimatedScreen", {}},
                              {VortaPopUpType::LevelInfo, "/Screen2", {}},
                              {VortaPopUpType::TeamSelection, "/Screen1", {}}};
        popUps->Init(true);
        // Every game mode creates it as it starts.
        UINavigationManager::Instance()->Init();
        dismissed = PopUpManager::OnPopUpDismissed.Subscribe([this](UIManager* window) {
            heard.push_back("dismissed:" + std::to_string(window->PopUpType));
        });
    }
    // The event is static and the callback holds `this`, so it must be removed before `heard` goes
    // away.
    ~UIWindowsTest() override { PopUpManager::OnPopUpDismissed.Unsubscribe(dismissed); }

    // Null means either that nothing was shown or that the window has no CountingController, as
    // with "Bare".
    CountingController* Show(int id, bool dismissPrevious = false) {
        UIManager* window = popUps->Show(id, dismissPrevious);
        return window ? window->GetComponent<CountingController>() : nullptr;
    }
    // Gives -1 when no pop-up is open.
    int TopId() {
        UIManager* top = popUps->GetPreviousPopUp();
        return top ? top->PopUpType : -1;
    }
    // The press is taken up by the frames that follow, so they must run before anything is
    // checked.
    void PressBack() {
        platform::BackKey::Press();
        world.StepFrames(2);
    }
    // Makes a controller on an object of its own, outside the pop-up manager.
    CountingController* Loose(const std::string& name) {
        return world.Create(name)->AddComponent<CountingController>();
    }

    // Declared first, so it is built before the other members and destroyed after them.
    platform::testing::TestWorld world;
    VortaPopUpManager* popUps = nullptr;
    Lines heard;
    int dismissed = 0;
};

// The second plain Init does nothing; a forced one runs the set-up again, taking the count from 1
// to 2.
TEST_F(UIWindowsTest, AControllerInitialisesOnceUnlessForced) {
    CountingController* controller = Loose("Widget");
    controller->Init(false);
    controller->Init(false);
    EXPECT_EQ(controller->initControllers, 1);
    EXPECT_TRUE(controller->IsInitialized());
    controller->Init(true);
    EXPECT_EQ(controller->initControllers, 2);
}

// Events are bound while the object is active and the component enabled. Creation binds once and
// deactivating unbinds. Enabling the component on an inactive object adds no bind, reactivating
// the object makes the second, and disabling the component makes the second unbind.
TEST_F(UIWindowsTest, AControllerHoldsItsEventsOnlyWhileEnabled) {
    CountingController* controller = Loose("Widget");
    EXPECT_EQ(controller->binds, 1);
    controller->gameObject()->SetActive(false);
    controller->SetEnabled(true);
    EXPECT_EQ(controller->unbinds, 1);
    controller->gameObject()->SetActive(true);
    controller->SetEnabled(false);
    EXPECT_EQ(controller->binds, 2);
    EXPECT_EQ(controller->unbinds, 2);
}

TEST_F(UIWindowsTest, TheFirstInitialisationShowsItsTutorialOncePerInstallation) {
    auto* tutorials = UITutorialManager::Instance();
    // The window from 0 to 1000 strictly contains level 1, the highest open level of a player
    // without results.
    tutorials->UITutorialList = {{"Settings_Tutorial", 0, "", 0, kAnyLevel, "UI_Menu_Settings"},
                                 {"Broken_Tutorial", 0, "", 0, kAnyLevel, "Missing"}};
    tutorials->Init(true);

    CountingController* broken = Loose("Broken");
    broken->UITutorialsID = "Broken_Tutorial";
    broken->Init(false);
    // The key stays unset when the tutorial's resource cannot be found, so a failed show is not
    // counted as seen.
    EXPECT_EQ(Prefs::GetInt("Broken_Tutorial"), 0);
    EXPECT_FALSE(tutorials->ActualTutorial);

    CountingController* settings = Loose("Settings");
    settings->UITutorialsID = "Settings_Tutorial";
    settings->Init(false);
    UITutorial* shown = tutorials->ActualTutorial.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->InCourse);
    EXPECT_TRUE(shown->TutorialsSteps[0]->activeSelf());
    EXPECT_EQ(Prefs::GetInt("Settings_Tutorial"), 1);

    // Even a forced initialisation leaves the running tutorial in place and starts no second one.
    settings->Init(true);
    EXPECT_EQ(tutorials->ActualTutorial.Get(), shown);
}

// No frame is stepped here, so both callbacks must have run inside the calls themselves.
TEST_F(UIWindowsTest, OpenAndCloseRunTheirCallbacksAtOnce) {
    CountingController* window = Loose("Window");
    Lines calls;
    window->Close(false, [&](UIWindowController* closed) {
        calls.push_back(closed == window ? "closed" : "?");
    });
    EXPECT_FALSE(window->gameObject()->activeSelf());
    window->Open(false, [&](UIWindowController*) { calls.push_back("opened"); });
    EXPECT_TRUE(window->gameObject()->activeSelf());
    EXPECT_EQ(calls, (Lines{"closed", "opened"}));
}

TEST_F(UIWindowsTest, AShownPopUpInitialisesItsMainControllerAndOpensIt) {
    CountingController* first = Show(kScreen1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->initControllers, 1);
    EXPECT_EQ(first->opens, 1);
    popUps->DismissPopUp(first->WindowManager.Get(), false);
    // A dismissed window is kept and shown again, so the same controller comes back with its
    // counts.
    EXPECT_EQ(Show(kScreen1), first);
    // Forced again at every show.
    EXPECT_EQ(first->initControllers, 2);
    EXPECT_EQ(first->opens, 2);
}

TEST_F(UIWindowsTest, AWindowWaitsForThePopUpItOpenedAndTheBackKeyClosesOnlyTheTop) {
    CountingController* first = Show(kScreen1);
    first->ShowPopUp(kScreen2, false);
    // The first window stays in the stack below the second, marked as waiting until that one is
    // dismissed.
    EXPECT_TRUE(first->IsWaitingForOtherPopUpDismiss);
    EXPECT_EQ(TopId(), kScreen2);

    PressBack();
    EXPECT_EQ(heard, (Lines{"dismissed:2"}));
    EXPECT_EQ(TopId(), kScreen1);
    // Back on top, already open.
    EXPECT_FALSE(first->IsWaitingForOtherPopUpDismiss);
    // Being uncovered is not another opening, so the count does not move.
    EXPECT_EQ(first->opens, 1);

    PressBack();
    EXPECT_EQ(heard, (Lines{"dismissed:2", "dismissed:1"}));
    EXPECT_EQ(TopId(), -1);
}

TEST_F(UIWindowsTest, TheBackKeyWithNoPopUpOpenClosesNothing) {
    CountingController* first = Show(kScreen1);
    // Keeps the first press from closing the window, which leaves a pop-up open for the event to
    // report as true.
    first->IsAffectedByBackButton = false;
    std::vector<bool> raised;
    int token = UINavigationManager::OnBackButtonPressed.Subscribe(
        [&](bool thereArePopUps) { raised.push_back(thereArePopUps); });
    PressBack();
    // Empties the stack without announcing a dismissal, as the empty `heard` at the end shows.
    popUps->ClearQueue();
    PressBack();
    // The callback refers to a local vector, so it must not stay subscribed after the test.
    UINavigationManager::OnBackButtonPressed.Unsubscribe(token);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
    EXPECT_TRUE(heard.empty());
}

// Closed through its controller, a window is dismissed once, with the caller's clearQueue.
TEST_F(UIWindowsTest, APopUpWithoutAnimatorIsDismissedAtOnce) {
    for (bool clearQueue : {false, true}) {
        // Empties the stack left by the previous round.
        popUps->Init(true);
        heard.clear();
        CountingController* below = Show(kScreen1);
        CountingController* window = Show(kScreen2);
        window->ClosePopUp(clearQueue);
        EXPECT_EQ(heard, (Lines{"dismissed:2"})) << clearQueue;
        EXPECT_FALSE(window->IsClosing());
        // With clearQueue the window below goes too: the top becomes -1 and the lower window is
        // hidden. Without it Screen1 is on top again and stays active.
        EXPECT_EQ(TopId(), clearQueue ? -1 : kScreen1) << clearQueue;
        EXPECT_EQ(below->gameObject()->activeSelf(), !clearQueue) << clearQueue;
        // Gives a late second dismissal time to appear, had one been pending.
        world.StepFrames(20);
        EXPECT_EQ(heard.size(), 1u) << clearQueue;
    }
}

TEST_F(UIWindowsTest, AnAnimatedPopUpIsDismissedWhenItsCloseAnimationHasPlayed) {
    Show(kScreen1);
    CountingController* window = Show(kAnimated);
    world.StepFrames(12);
    // Starts the close animation and returns. Two frames later the animator is in "OutState" with
    // nothing announced, and ten frames after that the dismissal has been heard and the closing
    // mark is gone.
    window->ClosePopUp(false);
    EXPECT_TRUE(window->IsClosing());
    world.StepFrames(2);
    EXPECT_TRUE(window->Animator->GetCurrentAnimatorStateInfo(0).IsName("OutState"));
    EXPECT_TRUE(heard.empty());
    world.StepFrames(10);
    EXPECT_EQ(heard, (Lines{"dismissed:3"}));
    EXPECT_FALSE(window->IsClosing());
    EXPECT_EQ(TopId(), kScreen1);
}

TEST_F(UIWindowsTest, APopUpWithNeitherAnimatorNorControllerClosesAtOnce) {
    Show(kScreen1);
    // Shown through the manager directly, because the Show helper would give null for a window
    // without a controller.
    UIManager* bare = popUps->Show(static_cast<int>(VortaPopUpType::LevelFailed), false);
    bare->ClosePopUp();
    EXPECT_EQ(heard, (Lines{"dismissed:4"}));
    // Its own close clears the stack.
    EXPECT_EQ(TopId(), -1);
    EXPECT_FALSE(static_cast<UIWindowManager*>(bare)->IsClosing);
}

// With no pop-up manager to dismiss it, the controller simply hides its object and is not left
// marked as closing.
TEST_F(UIWindowsTest, AWindowOutsideAPopUpHidesWhenClosedAsOne) {
    CountingController* window = Loose("Panel");
    window->Init(false);
    window->ClosePopUp(true);
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_FALSE(window->IsClosing());
}

// Screen1 has no open sound, so the count stays 0; Screen2 has one, making 1. Closing Screen2
// plays the close sound of Screen1, still open below it, making 2. When Screen1 closes no window
// is left open, so its own close sound is not played and the count stays 2.
TEST_F(UIWindowsTest, OpenSoundsPlayOnShowAndCloseSoundsFromTheWindowsStillOpen) {
    GameObject* sounds = world.Create("Sounds");
    auto* manager = sounds->AddComponent<PlexaRunnerEngine::SoundManager>();
    manager->FXSource = sounds->AddComponent<platform::AudioSource>();
    CountingController* below = Show(kScreen1);
    EXPECT_EQ(manager->FXSource->oneShotCount(), 0);
    CountingController* window = Show(kScreen2);
    EXPECT_EQ(manager->FXSource->oneShotCount(), 1);
    window->ClosePopUp(false);
    EXPECT_EQ(manager->FXSource->oneShotCount(), 2);
    below->ClosePopUp(false);
    EXPECT_EQ(manager->FXSource->oneShotCount(), 2);
}

// A plain Init keeps the open windows in the stack, while a forced one forgets them.
TEST_F(UIWindowsTest, TheGamePopUpManagerInitialisesOnceUnlessForced) {
    Show(kScreen1);
    popUps->Init(false);
    EXPECT_EQ(TopId(), kScreen1);
    EXPECT_TRUE(popUps->IsFirstInQueue(kScreen1));
    EXPECT_FALSE(popUps->IsFirstInQueue(kScreen2));
    popUps->Init(true);
    EXPECT_EQ(TopId(), -1);
    EXPECT_FALSE(popUps->IsFirstInQueue(kScreen1));
}

// Without the slash "Screen1" becomes "UI/PopUpsScreen1", which names no resource, so nothing is
// shown.
TEST_F(UIWindowsTest, CatalogueRowsAreAppendedToThePopUpsFolderAsTheyStand) {
    popUps->PopUpsData = {{VortaPopUpType::TeamSelection, "Screen1", {}}};
    popUps->Init(true);
    EXPECT_EQ(Show(kScreen1), nullptr);
    EXPECT_EQ(popUps->Manager->UIPopUps.front().PopUpPath, "UI/PopUpsScreen1");
}

// A manager that was not initialised answers with null or false and does not fail.
TEST_F(UIWindowsTest, BeforeInitNothingIsShown) {
    auto* fresh = world.Create("Other")->AddComponent<VortaPopUpManager>();
    EXPECT_EQ(fresh->Show(kScreen1, false), nullptr);
    EXPECT_EQ(fresh->GetPreviousPopUp(), nullptr);
    EXPECT_FALSE(fresh->IsFirstInQueue(kScreen1));
}

TEST_F(UIWindowsTest, ClearingTheCacheDestroysItsWindowsAndForgetsTheStack) {
    // A Ref reads as empty once its object is destroyed, which a raw pointer could not tell.
    platform::Ref<CountingController> first = Show(kScreen1);
    platform::Ref<GameObject> container = first->transform()->parent()->gameObject();
    popUps->ClearCache();
    EXPECT_EQ(TopId(), -1);
    // The stack is forgotten at once, but the objects are gone only after a frame.
    world.StepFrames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(container);

    CountingController* again = Show(kScreen1);
    ASSERT_NE(again, nullptr);
    // A count of 1 shows a new copy; a reused window would have reached 2.
    EXPECT_EQ(again->initControllers, 1);
    EXPECT_EQ(again->transform()->parent()->gameObject()->name(),
              PopUpManager::CACHE_CONTAINER_NAME);
    popUps->DismissPopUp(again->WindowManager.Get(), false);
    EXPECT_EQ(TopId(), -1);
}

TEST_F(UIWindowsTest, TheHudIsTheScenesOrANewCopyOfItsTemplate) {
    auto* inScene = world.Create("Menu")->AddComponent<UIHUDMenu>();
    EXPECT_EQ(HUDInstancer::InstantiateMainMenu(), inScene);
    // Removed at once, so the next call cannot find it in the scene.
    platform::Object::DestroyImmediate(inScene->gameObject());

    // Adds another root object, so the check below shows that the copy is placed after what was
    // already there.
    world.Create("Later");
    UIHUDMenu* created = HUDInstancer::InstantiateMainMenu();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->name(), "UI_MainMenu(Clone)");
    EXPECT_EQ(world.world().RootObjects(created->gameObject()->scene()).back(),
              created->gameObject());
    EXPECT_EQ(HUDInstancer::InstantiateHUD(), nullptr);
}

class UITutorialTest : public UIWindowsTest {
  protected:
    // Uses the name both as the tutorial's id and as its resource. The name must exist, because
    // the result is used without a check.
    UITutorial* Start(const std::string& name) {
        auto* tutorials = UITutorialManager::Instance();
        tutorials->UITutorialList = {{name, 0, "", 0, kAnyLevel, name}};
        tutorials->Init(true);
        UITutorial* tutorial = tutorials->InstantiateTutorial(name);
        tutorial->Init(true);
        return tutorial;
    }
    // Lists the names of the steps whose own active flag is set, in step order, whatever the state
    // of their parents.
    static Lines Shown(const UITutorial* tutorial) {
        Lines shown;
        for (const auto& step : tutorial->TutorialsSteps)
            if (step->activeSelf()) shown.push_back(step->name());
        return shown;
    }
};

TEST_F(UITutorialTest, ATutorialIsOfferedOnlyStrictlyInsideItsLevelWindow) {
    struct Case {
        int min;
        int max;
        // The highest unlocked level: 1 for a player without results.
        int lastUnlocked;
        bool offered;
    };
    // For the window 2 to 5 only levels 3 and 4 qualify; both ends are excluded. A bound of -1
    // does not mean unlimited: -1 to 5 refuses level 3 although it lies between them.
    const Case cases[] = {{2, 5, 1, false}, {2, 5, 2, false},  {2, 5, 3, true},  {2, 5, 4, true},
                          {2, 5, 5, false}, {-1, 5, 3, false}, {2, -1, 3, false}};
    auto* tutorials = UITutorialManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.min << " < " << c.lastUnlocked << " < " << c.max);
        auto player = std::make_shared<PlexaRunnerEngine::PlayerData>();
        player->Levels.emplace();
        // Writes results for the levels below the highest open one: for 3 these are levels 1 and
        // 2, and for 1 there are none.
        for (int level = 1; level < c.lastUnlocked; ++level) {
            auto result = std::make_shared<PlexaRunnerEngine::PlayerLevelData>();
            result->Id =
                VortaGameManager::Instance()->VortaLevelManager()->GetLevelIdFromNumber(level);
            player->Levels->push_back(result);
        }
        VortaGameManager::Instance()->VortaPlayerManager()->SetPlayer(player);
        const UITutorialData row{"UI_Menu_Settings", 0, "", c.min, c.max, "UI_Menu_Settings"};
        // The check on the row and the attempt to create its tutorial must agree.
        EXPECT_EQ(tutorials->CheckTutorial(row), c.offered);
        tutorials->UITutorialList = {row};
        tutorials->Init(true);
        EXPECT_EQ(tutorials->InstantiateTutorial(row.TutorialId) != nullptr, c.offered);
    }
}

TEST_F(UITutorialTest, StepsShowOneAtATimeUntilTheLastIsLeft) {
    platform::Ref<UITutorial> tutorial = Start("UI_Menu_Settings");
    EXPECT_EQ(Shown(tutorial.Get()), (Lines{"Step0"}));
    tutorial->NextStep();
    EXPECT_EQ(Shown(tutorial.Get()), (Lines{"Step1"}));
    // The first of these two calls moves past Step1 and the second ends the tutorial. Its
    // component still exists until the next frame, so InCourse can be read before the step.
    tutorial->NextStep();
    tutorial->NextStep();
    EXPECT_EQ(Shown(tutorial.Get()), Lines{});
    EXPECT_FALSE(tutorial->InCourse);
    world.StepFrames(1);
    EXPECT_FALSE(tutorial);
}

TEST_F(UITutorialTest, SkippingHidesEveryStepAndFinishes) {
    UITutorial* tutorial = Start("UI_Menu_Settings");
    // Turned on beside Step0, so hiding just the current step would not be enough.
    tutorial->TutorialsSteps[2]->SetActive(true);
    tutorial->FinishStepTutorial();
    EXPECT_EQ(Shown(tutorial), Lines{});
    EXPECT_FALSE(tutorial->InCourse);
}

TEST_F(UITutorialTest, TheBackKeyEndsATeamTutorialAndTheOnesAfterIt) {
    platform::Ref<UITutorial> tutorial = Start("UI_Menu_TeamSection");
    // Held apart from the tutorial, because the component is destroyed while its object remains
    // and is still checked.
    platform::Ref<GameObject> object = tutorial->gameObject();
    PressBack();
    // Closed as a pop-up (a loose one just hides), and finished.
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FALSE(tutorial);
    EXPECT_FALSE(UITutorialManager::Instance()->ActualTutorial);
    // The back key marks the later tutorials as seen too, not just the one on screen.
    for (const char* key : {"Team_Section_Tutorial", "Team_Configuration", "Map_Section_Tutorial"})
        EXPECT_EQ(Prefs::GetInt(key), 1) << key;
}

// Here the back key leaves the window's object active, yet the tutorial component is gone and its
// key is set.
TEST_F(UITutorialTest, TheTeamOpeningTutorialStaysOpenButStillEnds) {
    platform::Ref<UITutorial> tutorial = Start("UI_Menu_OpenTeam");
    platform::Ref<GameObject> object = tutorial->gameObject();
    PressBack();
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(Prefs::GetInt("Team_Configuration"), 1);
}

// The key keeps its default of 0, so a later team tutorial is not marked as seen.
TEST_F(UITutorialTest, OtherTutorialsLeaveTheTeamKeysAlone) {
    Start("UI_Menu_Settings");
    PressBack();
    EXPECT_EQ(Prefs::GetInt("Team_Section_Tutorial"), 0);
}

}  // namespace
}  // namespace Vorta::testing
