#include <gtest/gtest.h>

#include "game/hero/VortaPlayerStateEnum.h"
#include "game/hero/VortaRunPlayerState.h"
#include "game/hero/HeroTrack.h"
#include "platform/loop/Time.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

TEST(HeroRun, RunsAlongTheTrackAndChangesLane) {
    HeroTrack track;
    track.SpawnHero();
    ASSERT_EQ(track.CurrentId(), S::Run);
    track.world.StepSeconds(2.0);
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_GT(track.HeroPosition().z, 19.f);
    EXPECT_NEAR(track.HeroPosition().x, 7.5f, 1e-3f);
    track.Swipe("right");
    EXPECT_EQ(track.CurrentId(), S::ChangeLaneRight);
    track.world.StepSeconds(1.0);
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_NEAR(track.HeroPosition().x, 10.5f, 1e-3f);
    EXPECT_EQ(track.hero->Data.ActualLane, 2);
}

}  // namespace
}  // namespace Vorta::testing
