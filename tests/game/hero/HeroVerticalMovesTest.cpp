/*
 * Tests the hero's moves off the ground: the double jump, the drop and the super jump. Each test
 * spawns a hero, lets one frame pass, starts a move by a swipe or a direct state change, and steps
 * until the expected state arrives. The fixture notes the greatest height seen while it waits, so
 * a test can judge a climb after it is over. Every wait has a frame limit, so a missing change
 * ends in a failure and not in an endless loop.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/hero/VortaSuperJumpPlayerState.h"
#include "platform/core/Transform.h"
#include "platform/loop/Time.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

class HeroVerticalMoves : public ::testing::Test {
  protected:
    // Steps no frame if the state is already current. The maximum in highest carries over from
    // call to call. A failed ASSERT leaves this helper only, so the calling test goes on.
    void WaitFor(int id, int frames = 120) {
        for (int frame = 0; frame < frames && track.CurrentId() != id; ++frame) {
            track.world.StepFrames(1);
            highest = std::max(highest, track.HeroPosition().y);
        }
        ASSERT_EQ(track.CurrentId(), id);
    }
    HeroTrack track;
    float highest = 0.f;
};

TEST_F(HeroVerticalMoves, TheDoubleJumpRisesHigherOnceUntilTheHeroRunsAgain) {
    track.SpawnHero();
    track.world.StepFrames(1);
    track.Swipe("up");
    WaitFor(S::Jump, 5);
    track.Swipe("up");
    WaitFor(S::DoubleJump, 40);
    EXPECT_FALSE(track.hero->Data.DoubleJumpEnable);
    const auto& jump = track.hero->Config->JumpConfig;
    // Taken once the double jump has begun, so the target is measured from the height of the
    // second take-off. From y 3, say, a jump height of 2 and a multiplier of 1.5 would give 6.
    const float from = track.HeroPosition().y;
    EXPECT_NEAR(track.hero->Data.JumpDestinationHeight,
                from + jump.JumpHeight * jump.DoubleJumpMultiplier, 0.01f);
    // A swipe up in the double jump does nothing, nor in the fall after it.
    track.Swipe("up");
    WaitFor(S::Fall, 40);
    // Higher than a plain jump from the same point would reach, so the multiplier shows in the
    // movement as well as in the stored target.
    EXPECT_GT(highest, from + jump.JumpHeight);
    track.Swipe("up");
    track.world.StepFrames(2);
    EXPECT_EQ(track.CurrentId(), S::Fall);
    WaitFor(S::Run);
    EXPECT_TRUE(track.hero->Data.DoubleJumpEnable);
}

TEST_F(HeroVerticalMoves, ASwipeDownInTheAirDropsAtHalfSpeedAndLandsIntoTheQueuedMove) {
    struct Case {
        const char* name;
        const char* queued;
        int landing;
    };
    for (const Case& c :
         {Case{"nothing queued", "", S::Roll}, Case{"a jump queued", "up", S::Jump}}) {
        SCOPED_TRACE(c.name);
        // Every case gets a fresh world. The fixture's own track spawns no hero in this test, so
        // the swipes reach this one alone.
        HeroTrack air;
        air.SpawnHero();
        air.world.StepFrames(1);
        air.Swipe("up");
        air.world.StepFrames(10);
        air.Swipe("down");
        for (int frame = 0; frame < 5 && air.CurrentId() != S::Drop; ++frame)
            air.world.StepFrames(1);
        ASSERT_EQ(air.CurrentId(), S::Drop);
        if (*c.queued) air.Swipe(c.queued);
        const platform::Vector3 before = air.HeroPosition();
        air.world.StepFrames(1);
        // Read after the step, so it is the length of the frame just taken. At a speed of 12 and a
        // frame of 0.025 s the drop would move 0.15 forward, half the run's 0.3.
        const float dt = platform::Time::deltaTime();
        EXPECT_NEAR(air.HeroPosition().z - before.z, dt * air.hero->Data.CurrentSpeed * 0.5f,
                    1e-3f);
        EXPECT_LT(air.HeroPosition().y, before.y);
        for (int frame = 0; frame < 60 && air.CurrentId() == S::Drop; ++frame)
            air.world.StepFrames(1);
        EXPECT_EQ(air.CurrentId(), c.landing);
    }
}

TEST_F(HeroVerticalMoves, TheSuperJumpPassesThroughObstaclesAndFallsAtItsHeight) {
    track.SpawnHero();
    track.world.StepFrames(1);
    // The slab spans 2.5 to 3.5 above the hero and from 1 behind him to 5 ahead, so it covers him
    // as he takes off. Its Block action would normally stop him.
    auto* roof =
        track.AddObject("Roof", PlexaRunnerEngine::ModuleObjectType::Obstacle,
                        track.HeroPosition() + platform::Vector3(0.f, 3.f, 2.f), {3.f, 1.f, 6.f});
    track.ConfigOf(roof)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Block;
    const float from = track.HeroPosition().y;
    const float z = track.HeroPosition().z;
    track.hero->ChangeState(S::SuperJump);
    auto* leap = dynamic_cast<VortaSuperJumpPlayerState*>(track.Current());
    ASSERT_NE(leap, nullptr);
    const float height = leap->JumpHeight;
    ASSERT_GT(height, 0.f);
    track.world.StepFrames(1);
    // The leap advances by a fixed distance per frame, independent of the run speed and the
    // frame's length.
    EXPECT_NEAR(track.HeroPosition().z - z, VortaSuperJumpPlayerState::FORWARD_PER_FRAME, 1e-4f);
    WaitFor(S::Fall, 200);
    EXPECT_GE(highest, from + height);

    // With no height to climb it falls on its first frame.
    track.hero->ChangeState(S::Run);
    track.world.StepFrames(2);
    track.hero->ChangeState(S::SuperJump);
    // Set on the live state before its first frame, so the state finds nothing left to climb; up
    // to three more frames are allowed for the change to the fall.
    dynamic_cast<VortaSuperJumpPlayerState*>(track.Current())->JumpHeight = 0.f;
    track.world.StepFrames(1);
    for (int frame = 0; frame < 3 && track.CurrentId() == S::SuperJump; ++frame)
        track.world.StepFrames(1);
    EXPECT_EQ(track.CurrentId(), S::Fall);
}

}  // namespace
}  // namespace Vorta::testing
