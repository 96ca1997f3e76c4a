/*
 * Rolls the hero and checks the height of his capsule, the distance covered, what he fits under
 * and when he falls. A swipe down starts the roll, a wait finds its start, and a second wait finds
 * the state that ends it. Capsule height ties the tests together: it is lowered only for the roll
 * and must be restored however the roll ends.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/hero/VortaRollPlayerState.h"
#include "game/hero/VortaRunPlayerState.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

int Count(const HeroTrack& track, int id) {
    return int(std::count(track.started.begin(), track.started.end(), id));
}

void WaitFor(HeroTrack& track, int id, int frames = 200) {
    for (int frame = 0; frame < frames && track.CurrentId() != id; ++frame)
        track.world.StepFrames(1);
}

TEST(HeroRoll, ShrinksTheCapsuleForTheDistanceAndRestoresTheConfiguredShape) {
    HeroTrack track;
    track.SpawnHero();
    auto* mover = track.hero->characterController.Get();
    // Set by hand to 1.6 so that the halved 0.8 is plain to see. The end of the roll restores the
    // height from the config, not this one.
    mover->SetHeight(1.6f);
    track.world.StepFrames(1);
    track.Swipe("down");
    WaitFor(track, S::Roll, 5);
    ASSERT_EQ(track.CurrentId(), S::Roll);
    EXPECT_FLOAT_EQ(mover->height(), 0.8f);
    const float z = track.HeroPosition().z;
    WaitFor(track, S::Run, 80);
    ASSERT_EQ(track.CurrentId(), S::Run);
    const float distance = track.hero->Config->RollConfig.RollDistance;
    EXPECT_NEAR(track.HeroPosition().z - z, distance, 0.5f);
    EXPECT_FLOAT_EQ(mover->height(), track.hero->Config->CharacterControllerConfig.Height);
}

TEST(HeroRoll, PassesUnderAnObstacleThatStopsAStandingHero) {
    // The standing run is the control: without it a bar that hit nobody would pass too.
    for (const bool roll : {true, false}) {
        HeroTrack track;
        track.AddStateTemplate(S::Die);
        // Centred at 2.5 and 2 high, the bar leaves a gap of 1.5 above the floor's top at 0.
        auto* bar = track.AddObject("Bar", PlexaRunnerEngine::ModuleObjectType::Obstacle,
                                    {7.5f, 2.5f, 6.f}, {3.f, 2.f, 0.5f}, "Obstacle");
        track.ConfigOf(bar)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Hurt;
        track.SpawnHero();
        track.world.StepFrames(1);
        if (roll) track.Swipe("down");
        track.world.StepSeconds(1.0);
        EXPECT_EQ(Count(track, S::Die), roll ? 0 : 1) << roll;
        if (roll) {
            EXPECT_GT(track.HeroPosition().z, 7.f);
        }
    }
}

TEST(HeroRoll, ASecondSwipeDownQueuesAnotherRoll) {
    HeroTrack track;
    track.SpawnHero();
    track.world.StepFrames(1);
    track.Swipe("down");
    WaitFor(track, S::Roll, 5);
    track.world.StepFrames(5);
    track.Swipe("down");
    EXPECT_EQ(Count(track, S::Roll), 1);
    // The queued roll follows the first without the run between, so this one wait spans both.
    WaitFor(track, S::Run, 200);
    EXPECT_EQ(Count(track, S::Roll), 2);
}

TEST(HeroRoll, RollingOffTheEndOfTheFloorFalls) {
    HeroTrack track(20.f);
    // Starts near the end of a short floor, so that the edge comes while he is still rolling.
    track.SpawnHero(7.5f, 24.f);
    track.world.StepFrames(1);
    track.Swipe("down");
    WaitFor(track, S::Roll, 5);
    WaitFor(track, S::Fall, 60);
    EXPECT_EQ(track.CurrentId(), S::Fall);
    EXPECT_FLOAT_EQ(track.hero->characterController->height(),
                    track.hero->Config->CharacterControllerConfig.Height);
}

// The roll, unlike the run, takes a ground hit exactly at the world origin for no ground.
TEST(HeroRoll, AGroundHitAtTheWorldOriginIsNoGround) {
    HeroTrack track;
    // The top of this piece lies at height 0, so looking straight down at x 0 and z 0 hits exactly
    // the origin.
    track.AddObject("Origin", PlexaRunnerEngine::ModuleObjectType::Floor, {0.f, -0.5f, 0.f},
                    {2.f, 1.f, 2.f});
    track.SpawnHero();
    track.world.StepFrames(1);
    auto standAbove = [&](float z) {
        track.hero->transform()->SetPosition({0.f, HeroTrack::kStandingY, z});
    };
    auto* run = dynamic_cast<VortaRunPlayerState*>(track.Current());
    ASSERT_TRUE(run);
    standAbove(0.f);
    EXPECT_FALSE(run->IsMinSlopeToFall());

    // Back onto the track, so that the roll starts above ordinary ground.
    track.hero->transform()->SetPosition({7.5f, HeroTrack::kStandingY, 5.f});
    track.Swipe("down");
    WaitFor(track, S::Roll, 5);
    auto* roll = dynamic_cast<VortaRollPlayerState*>(track.Current());
    ASSERT_TRUE(roll);
    standAbove(0.f);
    EXPECT_TRUE(roll->IsMinSlopeToFall());
    // Half a unit further the hit is at z 0.5 on the same piece, and the roll accepts it as
    // ground.
    standAbove(0.5f);
    EXPECT_FALSE(roll->IsMinSlopeToFall());
}

}  // namespace
}  // namespace Vorta::testing
