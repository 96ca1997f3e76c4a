#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "app/RunSummary.h"
#include "app/ScriptedInput.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBigBotBossController.h"
#include "game/flow/TutorialAnswerer.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaLoadingManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/loop/Time.h"
#include "platform/testing/TestWorld.h"

#include "game/enemies/BossLevelFixture.h"

namespace Vorta::testing {
namespace {

using Gesture = vorta_app::ScriptEvent::Kind;

constexpr const char* kLevel = "LVL_0030";
constexpr int kSwipeEvery = 12;

// A returning player's game from the cold start to the menu, then the robot's level started as
// a restart does; the level's tutorial is read and tapped through. Each time the robot lands
// the hero swipes to the lane of the next unused button: the middle one first, then left, then
// right.
class BigBotLevel : public BossLevelFixture<::testing::Test> {
  protected:
    // Frames until the run has ended; the hero heads for a new button in the first `rounds`
    // landings and keeps to the middle lane in the others.
    void Play(int rounds) {
        game->GoToLevel(kLevel);
        const double end = platform::Time::unscaledTime() + kLongestRun;
        int landings = 0;
        bool landed = false;
        int frame = 0;
        while (platform::Time::unscaledTime() < end && !RunOver()) {
            if (tutorial.Frame()) {
                world.StepFrames(1);
                continue;
            }
            if (!robot) robot = VortaBigBotBossController::Tagged();
            const bool landing =
                robot && robot->ActiveStates && robot->ActiveStates->Id == BossStateEnum::Landing;
            if (landing && !landed) ++landings;
            landed = landing;
            PlexaRunnerEngine::PlayerController* hero = Hero();
            if (hero) {
                static constexpr int kLanes[] = {1, 0, 2};
                const int wanted = landings >= 1 && landings <= rounds ? kLanes[landings - 1] : 1;
                const int lane = hero->Data.ActualLane;
                // A swipe every few frames, so that each lane change ends before the next.
                if (landings >= 1 && lane != wanted && ++frame % kSwipeEvery == 0)
                    vorta_app::ScriptedInput::Deliver(
                        {.kind = wanted < lane ? Gesture::SwipeLeft : Gesture::SwipeRight});
            }
            world.StepFrames(1);
        }
    }
    void PlayUnwon(int rounds, int livesLeft) {
        Play(rounds);
        ASSERT_TRUE(robot);
        EXPECT_EQ(robot->BossData.Lives, livesLeft);
        EXPECT_EQ(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelFailed))
            << vorta_app::RunSummary::Read().dump();
    }
    PlexaRunnerEngine::PlayerController* Hero() const {
        return game->VortaPlayerManager()->PlayerController();
    }

    platform::Ref<VortaBigBotBossController> robot;
    TutorialAnswerer tutorial;
};

TEST_F(BigBotLevel, ThreeRoundsThroughTheButtonsBeatTheRobotAndCompleteTheLevel) {
    ASSERT_TRUE(inScene3);
    Play(3);
    const auto summary = vorta_app::RunSummary::Read();
    ASSERT_EQ(vorta_app::RunSummary::TopPopUp(), int(VortaPopUpType::LevelCompleted))
        << summary.dump();
    EXPECT_EQ(summary["level"], kLevel);
    ASSERT_TRUE(robot);
    EXPECT_EQ(robot->BossData.Lives, 0);
    EXPECT_EQ(int(robot->ActiveStates->Id), int(BossStateEnum::DieAdvance));
    EXPECT_FALSE(game->VortaPlayerManager()->IsDied());
}

// The middle button, used in the first round, is gone by the next: a round in the middle lane
// takes no life, and the robot leaves the level-finished trigger undefeated.
TEST_F(BigBotLevel, ARoundWithoutAButtonLeavesALifeAndFailsTheLevel) {
    ASSERT_TRUE(inScene3);
    PlayUnwon(2, 1);
}

// Without a swipe the hero meets only the middle button.
TEST_F(BigBotLevel, WithoutInputTheRobotKeepsTwoLivesAndTheLevelFails) {
    ASSERT_TRUE(inScene3);
    PlayUnwon(0, 2);
}

}  // namespace
}  // namespace Vorta::testing
