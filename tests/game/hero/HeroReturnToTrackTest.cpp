/*
 * Sends the hero sideways into a long block that turns him back, then checks that he regains his
 * old lane or can jump on the way. The block is added before the spawn, and one frame is run
 * before the swipe.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

bool Started(const HeroTrack& track, int id) {
    return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
}

void WaitFor(HeroTrack& track, int id, int frames = 200) {
    // Gives up silently after the given frames, so callers check the state themselves.
    for (int frame = 0; frame < frames && track.CurrentId() != id; ++frame)
        track.world.StepFrames(1);
}

// A block along the right lane whose sides send the hero back.
void AddReturningBlock(HeroTrack& track) {
    // It is 30 long and centred at z 10, so he meets its side wherever the move begins.
    auto* block = track.AddObject("Block", PlexaRunnerEngine::ModuleObjectType::Obstacle,
                                  {10.5f, 1.f, 10.f}, {2.f, 2.f, 30.f});
    track.ConfigOf(block)->DefaultCollisionAction = PlexaRunnerEngine::CollisionAction::Return;
}

TEST(HeroReturnToTrack, RunningSidewaysIntoAReturningObjectGoesBackToTheLaneLeft) {
    HeroTrack track;
    AddReturningBlock(track);
    track.SpawnHero();
    track.world.StepFrames(1);
    track.Swipe("right");
    WaitFor(track, S::ReturnToTrackLeft, 60);
    ASSERT_EQ(track.CurrentId(), S::ReturnToTrackLeft);
    // The index went to 2 when the move started, so the way back has to set it to 1 again.
    EXPECT_EQ(track.hero->Data.ActualLane, 1);
    WaitFor(track, S::Run);
    EXPECT_FLOAT_EQ(track.HeroPosition().x, 7.5f);
}

TEST(HeroReturnToTrack, InTheGameASwipeUpOnTheWayBackJumpsAtOnce) {
    HeroTrack track;
    AddReturningBlock(track);
    track.SpawnHero();
    track.world.StepFrames(1);
    track.Swipe("right");
    WaitFor(track, S::ReturnToTrackLeft, 60);
    track.Swipe("up");
    track.world.StepFrames(3);
    EXPECT_TRUE(Started(track, S::Jump));
    EXPECT_NE(track.CurrentId(), S::ReturnToTrackLeft);
}

}  // namespace
}  // namespace Vorta::testing
