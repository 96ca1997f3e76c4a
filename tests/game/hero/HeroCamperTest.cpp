#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/track/ModuleGenerator.h"
#include "game/enemies/Vanhaul.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/math/Rotation.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

class HeroCamper : public ::testing::Test {
  protected:
    HeroCamper() {
        camper = track.world.Create("Vanhaul")->AddComponent<Vanhaul>();
        auto* spawn = track.world.Create("PlayerSpawn", camper->gameObject())->transform();
        spawn->SetPosition({7.5f, HeroTrack::kStandingY, -5.f});
        camper->PlayerSpawn = spawn;
        track.SpawnHero();
    }
    void SwipeEverywhere() {
        for (const std::string swipe : {"up", "down", "left", "right"}) track.Swipe(swipe);
        track.world.StepFrames(3);
    }
    HeroTrack track;
    Vanhaul* camper = nullptr;
};

TEST_F(HeroCamper, TheHeroWaitsIdleAtTheDoorLookingBackDownTheTrack) {
    track.hero->ChangeState(S::Idle);
    EXPECT_EQ(track.HeroPosition(), platform::Vector3(7.5f, HeroTrack::kStandingY, -5.f));
    EXPECT_NEAR(track.hero->transform()->forward().z, -1.f, 1e-4f);
    SwipeEverywhere();
    EXPECT_EQ(track.CurrentId(), S::Idle);
    EXPECT_EQ(track.HeroPosition(), platform::Vector3(7.5f, HeroTrack::kStandingY, -5.f));
}

TEST_F(HeroCamper, TheHeroLeavesWhenTheFirstModulesAreInPlaceTurnsAndRuns) {
    track.hero->ChangeState(S::Idle);
    track.hero->ChangeState(S::LeaveVanhaul);
    SwipeEverywhere();
    track.world.StepSeconds(1.0);
    EXPECT_EQ(track.CurrentId(), S::LeaveVanhaul);
    PlexaRunnerEngine::ModuleGenerator::OnLevelInitFinished.Raise(nullptr);
    for (int frame = 0; frame < 80 && track.CurrentId() != S::Run; ++frame)
        track.world.StepFrames(1);
    EXPECT_EQ(track.CurrentId(), S::Run);
    EXPECT_LT(platform::Angle(track.hero->transform()->rotation(), platform::Identity), 0.01f);
    const float z = track.HeroPosition().z;
    track.world.StepSeconds(0.5);
    EXPECT_GT(track.HeroPosition().z, z + 2.f);
}

TEST_F(HeroCamper, TheCamperGoesFiveSecondsAfterTheRunStarts) {
    camper->OpenDoor();
    camper->AutoDestroy();
    const platform::Ref<Vanhaul> kept = camper;
    track.world.StepSeconds(4.9);
    EXPECT_TRUE(kept);
    track.world.StepSeconds(0.2);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace Vorta::testing
