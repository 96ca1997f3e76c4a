/*
 * Drives the loading manager's scene switches on a simulated clock, starting from a splash scene
 * in the test data. SwitchScene begins a switch, StepSeconds lets its steps run, and the manager's
 * two events are written into one list, so their order is checked as well as their content. A
 * switch to the menu holds behind the loading screen until the mode reports its start, which the
 * tests raise by hand on the menu double.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/flow/FlowTestModes.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/ui/menus/UILoadingScreenController.h"
#include "platform/core/SceneManager.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

namespace Vorta {
namespace {

using testing::MenuDouble;
using testing::RunDouble;

constexpr int kSplash = 2;
constexpr int kGameplay = 3;
constexpr int kStory = 4;
// Mode kinds and scene indexes are separate numberings that overlap: 2 is both the splash scene
// and the menu kind. Both are plain ints, so swapped arguments would still compile.
constexpr int kMenuKind = 2;
constexpr int kRunKind = 3;

class VortaLoadingManagerTest : public ::testing::Test {
  protected:
    VortaLoadingManagerTest() : world(std::filesystem::path(VORTA_TEST_DATA) / "flow") {
        platform::SceneManager::LoadScene(kSplash);
        // The listeners are added only after the splash has had its frame, so nothing reported
        // before then lands in the list.
        world.StepFrames(1);
        loading = VortaLoadingManager::Instance();
        loadedToken = VortaLoadingManager::OnSceneLoaded.Subscribe(
            [this](int scene) { events.push_back("loaded " + std::to_string(scene)); });
        finishedToken =
            VortaLoadingManager::OnLoadingScreenFinished.Subscribe([this](int scene, int previous) {
                events.push_back("finished " + std::to_string(scene) + " from " +
                                 std::to_string(previous));
            });
    }
    // The events are static and their listeners capture this fixture. Left subscribed, they would
    // write into a destroyed list during the next test.
    ~VortaLoadingManagerTest() override {
        VortaLoadingManager::OnSceneLoaded.Unsubscribe(loadedToken);
        VortaLoadingManager::OnLoadingScreenFinished.Unsubscribe(finishedToken);
    }

    // Searches afresh on each call, because a scene load replaces the objects; a pointer kept from
    // before a reload must not be reused.
    template <class Mode>
    Mode* InScene() {
        return platform::World::Current().FindObjectOfType<Mode>();
    }
    UILoadingScreenController* Screen() { return loading->CacheLoadingScreen.Get(); }
    bool Idle() const { return !loading->isEnabled; }

    platform::testing::TestWorld world;
    VortaLoadingManager* loading = nullptr;
    std::vector<std::string> events;
    int loadedToken = 0;
    int finishedToken = 0;
};

TEST_F(VortaLoadingManagerTest, AMenuSwitchWaitsBehindTheScreenUntilTheMenuReportsItsStart) {
    ASSERT_TRUE(Screen());
    // The 1 is the section to open, which must arrive in the game manager's initial data below.
    loading->SwitchScene(kGameplay, false, kMenuKind, 1, 36, "");
    world.StepSeconds(0.4);
    EXPECT_TRUE(Screen()->gameObject()->activeSelf());

    // Without a report the switch stays in Unload, and not even the scene's loaded event has been
    // raised.
    world.StepSeconds(5.0);
    MenuDouble* menu = InScene<MenuDouble>();
    ASSERT_TRUE(menu);
    // Asked once, however many unloads the wait goes through.
    EXPECT_EQ(menu->starts, 1);
    EXPECT_EQ(loading->SceneState, SceneStateEnum::Unload);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(VortaGameManager::Instance()->GameModeInitialData());
    EXPECT_EQ(VortaGameManager::Instance()->GameModeInitialData()->SectionToOpen, 1);

    // The report releases the wait: both events follow, loaded before finished, and the screen is
    // hidden.
    menu->RaiseOnGameModeStarted();
    world.StepSeconds(1.5);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded 3", "finished 3 from 2"}));
    EXPECT_EQ(loading->GetCurrentScene(), kGameplay);
    EXPECT_TRUE(Idle());
    EXPECT_FALSE(Screen()->gameObject()->activeSelf());
}

TEST_F(VortaLoadingManagerTest, TheCurrentSceneIsLoadedAgainOnlyWhenForced) {
    // The splash is already current and the switch is not forced, so it ends within the call; no
    // time is stepped before the checks.
    loading->SwitchScene(kSplash, false, 0, 3, 36, "");
    EXPECT_TRUE(Idle());
    EXPECT_EQ(loading->SceneState, SceneStateEnum::Reset);
    EXPECT_FALSE(Screen()->gameObject()->activeSelf());

    // A story switch waits for no mode: the scene's own mode starts itself.
    loading->SwitchScene(kStory, false, 0, 3, 36, "");
    world.StepSeconds(3.0);
    // The exact match also shows that the refused splash switch raised no event.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded 4", "finished 4 from 2"}));
}

TEST_F(VortaLoadingManagerTest, AReloadForARunStartsTheRequestedLevelThroughTapToRun) {
    // Brings the gameplay scene up first, so that the restart below is a reload of the current
    // scene.
    loading->SwitchScene(kGameplay, false, kMenuKind, 3, 36, "");
    world.StepSeconds(3.0);
    InScene<MenuDouble>()->RaiseOnGameModeStarted();
    world.StepSeconds(2.0);
    // Drops the first load's events, leaving only the reload's, which names scene 3 as both the
    // new and the previous scene.
    events.clear();

    VortaGameManager::Instance()->RestartLevelWithParameters(3, 36, "LVL_0007");
    world.StepSeconds(4.0);
    RunDouble* run = InScene<RunDouble>();
    ASSERT_TRUE(run);
    EXPECT_EQ(run->starts, 1);
    EXPECT_EQ(run->LevelIdToInit, "LVL_0007");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded 3", "finished 3 from 3"}));
}

TEST_F(VortaLoadingManagerTest, ANewSwitchTakesOverAloneAndTheSupersededLoadNeverActivates) {
    // Records the scenes the platform itself activates, apart from the manager's events, to catch
    // a superseded load that still comes through.
    std::vector<std::string> activated;
    platform::SceneManager::sceneLoaded().Subscribe(
        [&activated](platform::Scene scene) { activated.push_back(scene.name()); });
    loading->SwitchScene(kStory, false, 0, 3, 36, "");
    // Steps are 0.3 s apart, so at 0.35 s the story load is under way when the second switch
    // arrives.
    world.StepSeconds(0.35);
    ASSERT_EQ(loading->SceneState, SceneStateEnum::Load);

    // Taken right before the second switch, so the measured time covers that switch alone. Five
    // steps have four gaps, 4 x 0.3 = 1.2 s, and the bound of 1.15 leaves a little room for frame
    // timing.
    const double restartedAt = platform::Time::time();
    loading->SwitchScene(kGameplay, false, kMenuKind, 3, 36, "");
    world.StepSeconds(4.0);
    MenuDouble* menu = InScene<MenuDouble>();
    ASSERT_TRUE(menu);
    // Five steps 0.3 s apart up to the mode change, not two routines stepping the one state.
    EXPECT_GE(menu->startedAt - restartedAt, 1.15);
    menu->RaiseOnGameModeStarted();
    world.StepSeconds(2.0);

    EXPECT_EQ(activated, (std::vector<std::string>{"Gameplay"}));
    // The previous scene is still the splash, since the story never became current.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded 3", "finished 3 from 2"}));
}

TEST_F(VortaLoadingManagerTest, ASwitchAskedForByAListenerOfAStepIsNotOverwritten) {
    // Both events are raised from inside a step, so each gets a pass in which its listener starts
    // a new switch before that step has returned.
    for (bool onFinished : {true, false}) {
        SCOPED_TRACE(onFinished ? "OnLoadingScreenFinished" : "OnSceneLoaded");
        auto goOn = [this] { loading->SwitchScene(kGameplay, false, kMenuKind, 3, 36, ""); };
        const int token =
            onFinished
                ? VortaLoadingManager::OnLoadingScreenFinished.Subscribe([&](int scene, int) {
                      // Reacts to the story alone; the gameplay switch it starts raises the same
                      // event later.
                      if (scene == kStory) goOn();
                  })
                : VortaLoadingManager::OnSceneLoaded.Subscribe([&](int scene) {
                      if (scene == kStory) goOn();
                  });
        loading->SwitchScene(kStory, true, 0, 3, 36, "");
        world.StepSeconds(6.0);
        // The listener refers to locals of this pass, so it has to go before the pass ends.
        if (onFinished)
            VortaLoadingManager::OnLoadingScreenFinished.Unsubscribe(token);
        else
            VortaLoadingManager::OnSceneLoaded.Unsubscribe(token);

        MenuDouble* menu = InScene<MenuDouble>();
        ASSERT_TRUE(menu);
        menu->RaiseOnGameModeStarted();
        world.StepSeconds(2.0);
        EXPECT_EQ(loading->GetCurrentScene(), kGameplay);
        EXPECT_TRUE(Idle());
        // Returns to the splash so that the second pass starts where the first did. Kind 0 waits
        // for no mode, so no report is needed.
        loading->SwitchScene(kSplash, false, 0, 3, 36, "");
        world.StepSeconds(3.0);
    }
}

TEST_F(VortaLoadingManagerTest, AModeThatNeverReportsItsStartIsGivenUpOnAfterTwentySeconds) {
    loading->SwitchScene(kGameplay, false, kMenuKind, 3, 36, "");
    // Just under the limit the switch is still waiting.
    world.StepSeconds(19.0);
    EXPECT_EQ(loading->SceneState, SceneStateEnum::Unload);

    // At 24 s the wait has been given up: the message is logged once, and the switch ends with the
    // same two events as after a real report.
    world.StepSeconds(5.0);
    EXPECT_EQ(world.log().Count("[VortaLoadingManager] The game mode did not start: Menu"), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded 3", "finished 3 from 2"}));
    EXPECT_TRUE(Idle());
}

TEST_F(VortaLoadingManagerTest, ASwitchToAnEmptyIndexEndsWhereItIs) {
    // Index 0 ends the switch without waiting for the menu kind it names: no event is raised, the
    // splash stays active and the screen is hidden.
    loading->SwitchScene(0, false, kMenuKind, 3, 36, "");
    world.StepSeconds(2.0);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(loading->GetCurrentScene(), kSplash);
    EXPECT_EQ(platform::SceneManager::GetActiveScene().buildIndex(), kSplash);
    EXPECT_FALSE(Screen()->gameObject()->activeSelf());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Vorta
