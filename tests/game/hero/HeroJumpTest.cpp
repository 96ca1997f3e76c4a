/*
 * Sends a hero along a simulated track with swipes and fixed frame steps, and checks the shape of
 * the jump, its sideways variant and the gestures taken in the air. The usual path is to spawn,
 * swipe and step until the wanted state id is current, because a swipe need not take effect in the
 * frame it is made. The fixture samples the height after its own steps, so the apex comes from the
 * whole path and not from one lucky frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaJumpPlayerState.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

class HeroJump : public ::testing::Test {
  protected:
    // Steps until the current state is `id` (a change waits for the animator's blend).
    void WaitFor(int id, int frames = 200) {
        // If the state is already current no frame is stepped, and the highest point stays as it
        // was.
        for (int frame = 0; frame < frames && track.CurrentId() != id; ++frame) {
            track.world.StepFrames(1);
            highest = std::max(highest, track.HeroPosition().y);
        }
        // A fatal check in a helper leaves only the helper, so the calling test still runs on to
        // its end.
        ASSERT_EQ(track.CurrentId(), id);
    }
    bool Started(int id) const {
        return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
    }
    HeroTrack track;
    float highest = 0.f;
};

TEST_F(HeroJump, RisesAlongTheCurveFallsAndLandsInTheRun) {
    int jumps = 0;
    // The event is static and the lambda holds a reference to a local, so the subscription must
    // end before this test returns.
    const int token = VortaJumpPlayerState::OnJumpStarted.Subscribe([&] { ++jumps; });
    track.SpawnHero();
    track.world.StepFrames(1);
    const float z = track.HeroPosition().z;
    track.Swipe("up");
    WaitFor(S::Jump, 5);
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(track.hero->Data.IsJumping);
    const float apex = HeroTrack::kStandingY + track.hero->Config->JumpConfig.JumpHeight;
    EXPECT_NEAR(track.hero->Data.JumpDestinationHeight, apex, 0.05f);
    WaitFor(S::Fall, 40);
    EXPECT_NEAR(highest, apex, 0.1f);
    EXPECT_FLOAT_EQ(track.hero->Data.JumpDestinationHeight, 0.f);
    EXPECT_GT(track.HeroPosition().z, z + 4.f);
    WaitFor(S::Run);
    EXPECT_NEAR(track.HeroPosition().y, HeroTrack::kStandingY, 0.1f);
    // FastFall is passed on the way down, between two waits, so it is looked up in the list of
    // started states.
    EXPECT_TRUE(Started(S::FastFall));
    VortaJumpPlayerState::OnJumpStarted.Unsubscribe(token);
}

TEST_F(HeroJump, ASideSwipeClimbsToTheApexOnTheNextLaneAndLandsIntoTheQueuedMove) {
    // Lane centres lie 3 apart at 4.5, 7.5 and 10.5. The lane index is set to match the spawn
    // position, and two moves right then end at 10.5.
    track.SpawnHero(4.5f);
    track.hero->Data.ActualLane = 0;
    track.Swipe("up");
    WaitFor(S::Jump, 5);
    track.world.StepFrames(6);
    const float apex = track.hero->Data.JumpDestinationHeight;
    track.Swipe("right");
    WaitFor(S::JumpChangeLaneRight, 5);
    EXPECT_EQ(track.hero->Data.ActualLane, 1);
    // Queued: one more lane, falling.
    track.Swipe("right");
    // Measuring starts afresh here, so a height reached in the first jump cannot satisfy the apex
    // check.
    highest = 0.f;
    WaitFor(S::FallChangeLaneRight, 60);
    // The sideways jump climbs what was left of the one it interrupted.
    EXPECT_GT(highest, apex - 0.1f);
    EXPECT_EQ(track.hero->Data.ActualLane, 2);
    WaitFor(S::Run);
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 10.5f);
}

TEST(HeroJumpGestures, SwipesUpAndDownInTheAir) {
    struct Case {
        std::string name;
        std::string swipe;
        bool enemyAbove;
        bool bossAbove;
        int expected;
    };
    for (const Case& c : {Case{"double jump", "up", false, false, S::DoubleJump},
                          Case{"up attack", "up", true, false, S::UpAttack},
                          Case{"boss above", "up", true, true, S::Die},
                          Case{"drop", "down", false, false, S::Drop}}) {
        HeroTrack track;
        for (int id : {S::DoubleJump, S::UpAttack, S::Drop, S::Die}) {
            track.RemoveStateTemplates(id);
            track.AddStateTemplate(id);
        }
        track.SpawnHero();
        track.hero->ChangeState(S::Jump);
        if (c.enemyAbove) {
            // One unit up and seven ahead of the hero, in his own lane.
            auto* enemy = track.AddEnemy<PlexaRunnerEngine::EnemyController>(
                c.name, track.HeroPosition() + platform::Vector3(0.f, 1.f, 7.f));
            if (c.bossAbove)
                enemy->Config->ObjectType = int(PlexaRunnerEngine::ModuleObjectType::Boss);
        }
        track.world.StepFrames(1);
        track.Swipe(c.swipe);
        // A double jump waits for the end of the jump; the others change state at once.
        for (int frame = 0; frame < 40 && track.CurrentId() == S::Jump; ++frame)
            track.world.StepFrames(1);
        EXPECT_EQ(track.CurrentId(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace Vorta::testing
