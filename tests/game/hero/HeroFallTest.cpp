/*
 * Puts the hero into one of his falling states in mid-air and checks which state each fall, swipe
 * and landing leads to. FallFrom sets up the hero, the tests step frames and swipe, and WaitFor
 * carries them on to the state they expect. WaitFor gives up silently when its frames run out, so
 * the check after it is what fails a test. Where a state may already be over again, the tests look
 * in the track's list of started states instead of at the current one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

bool Started(const HeroTrack& track, int id) {
    return std::find(track.started.begin(), track.started.end(), id) != track.started.end();
}

// Steps until the current state is `id` or the frames run out.
void WaitFor(HeroTrack& track, int id, int frames = 200) {
    for (int frame = 0; frame < frames && track.CurrentId() != id; ++frame)
        track.world.StepFrames(1);
}

// The hero high above the middle lane, starting state `id`.
void FallFrom(HeroTrack& track, int id, float height = 8.f) {
    // The hero must exist before he can be moved, and he is moved before the state change so that
    // the state begins at the chosen height.
    track.SpawnHero();
    track.hero->transform()->SetPosition({7.5f, height, 0.f});
    track.hero->ChangeState(id);
}

TEST(HeroFall, FallsAlongTheCurveThenFastAndLandsInTheRun) {
    HeroTrack track;
    FallFrom(track, S::Fall);
    // Used as a time in seconds, despite its name: halfway through it the hero must be below 8 but
    // still in the curved fall.
    const float fallTime = track.hero->Config->FallConfig.FallVelocity;
    track.world.StepSeconds(fallTime * 0.5f);
    EXPECT_EQ(track.CurrentId(), S::Fall);
    EXPECT_LT(track.HeroPosition().y, 8.f);
    WaitFor(track, S::FastFall, 40);
    ASSERT_EQ(track.CurrentId(), S::FastFall);
    WaitFor(track, S::Run);
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_NEAR(track.HeroPosition().y, HeroTrack::kStandingY, 0.1f);
}

TEST(HeroFall, ASideSwipeFallsIntoTheNextLane) {
    for (const std::string swipe : {"left", "right"}) {
        HeroTrack track;
        FallFrom(track, S::Fall);
        track.world.StepFrames(2);
        track.Swipe(swipe);
        // The hero starts in lane 1 at x 7.5 and lanes are 3 apart, so left ends at 4.5 in lane 0
        // and right at 10.5 in lane 2.
        const int expected = swipe == "left" ? S::FallChangeLaneLeft : S::FallChangeLaneRight;
        WaitFor(track, expected, 5);
        EXPECT_EQ(track.CurrentId(), expected) << swipe;
        WaitFor(track, S::Run);
        EXPECT_FLOAT_EQ(track.HeroPosition().x, swipe == "left" ? 4.5f : 10.5f) << swipe;
        EXPECT_EQ(track.hero->Data.ActualLane, swipe == "left" ? 0 : 2) << swipe;
    }
}

TEST(HeroFall, WithoutADoubleJumpASwipeUpQueuesAJumpForTheEndOfTheFall) {
    struct Case {
        int fall;
        int expected;
    };
    // The fall after the wall-run jump turns the queued jump into a fast fall.
    for (const Case& c : {Case{S::Fall, S::Jump}, Case{S::FallJump, S::FastFall}}) {
        HeroTrack track;
        FallFrom(track, c.fall, 20.f);
        // Without the double jump the swipe cannot act at once, so the hero is still in the same
        // fall right after it.
        track.hero->Data.DoubleJumpEnable = false;
        track.world.StepFrames(2);
        track.Swipe("up");
        EXPECT_EQ(track.CurrentId(), c.fall);
        WaitFor(track, c.expected, 40);
        EXPECT_EQ(track.CurrentId(), c.expected) << c.fall;
    }
}

TEST(HeroFall, TheFastFallJumpsAgainOnlyWithTheJumpAttack) {
    for (const bool jumpAttack : {true, false}) {
        HeroTrack track;
        track.RemoveStateTemplates(S::DoubleJump);
        track.AddStateTemplate(S::DoubleJump);
        FallFrom(track, S::FastFall, 20.f);
        track.hero->Config->AttackConfig.JumpAttack = jumpAttack;
        // Already used: the fast fall does not ask.
        track.hero->Data.DoubleJumpEnable = false;
        track.world.StepFrames(2);
        track.Swipe("up");
        track.world.StepFrames(3);
        // Looks at the started states, since the jump need not be the current one after three
        // frames.
        EXPECT_EQ(Started(track, S::DoubleJump), jumpAttack);
    }
}

TEST(HeroFall, AFallIntoABlockedLaneEndsInTheRun) {
    HeroTrack track;
    FallFrom(track, S::Fall, 3.f);
    track.world.StepFrames(1);
    track.Swipe("right");
    WaitFor(track, S::FallChangeLaneRight, 5);
    // Towards the wall beside the outer lane: lost.
    track.Swipe("right");
    WaitFor(track, S::Run);
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_EQ(track.hero->Data.ActualLane, 2);
    // Half a second of running gives a wrongly kept swipe time to show up as a sideways move away
    // from 10.5.
    track.world.StepSeconds(0.5);
    EXPECT_NEAR(track.HeroPosition().x, 10.5f, 1e-2f);
}

}  // namespace
}  // namespace Vorta::testing
