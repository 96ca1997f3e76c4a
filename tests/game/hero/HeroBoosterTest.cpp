/*
 * Runs boosters against a spawned hero and checks what they change and what they give back. The
 * fixture puts the loaded booster records into the shared BoosterManager, then spawns the hero.
 * Tests mostly start a booster by id through UseBooster, find its component under the hero, and
 * compare lives, recharge speed or coin flags before and after it ends.
 */
#include <gtest/gtest.h>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/BoosterManager.h"
#include "PlexaRunnerEngine/data/BoosterListData.h"
#include "game/aliens/TransformationManager.h"
#include "game/hero/CoinMagnetBooster.h"
#include "game/hero/FasterRechargeTimeBooster.h"
#include "game/hero/HeroTrack.h"
#include "game/hero/ShieldBooster.h"
#include "game/track/VortaCoin.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::BoosterManager;

class HeroBooster : public ::testing::Test {
  protected:
    HeroBooster() {
        BoosterManager::Instance()->BoostersList = PlexaRunnerEngine::BoosterListData().Deserialize(
            platform::Resources::LoadText("GameData/gameboosterdata").value_or(""));
        track.SpawnHero();
    }
    ShieldBooster* Shield() const {
        // The search starts at the playing character, not at the hero, so a shield hung elsewhere
        // under the hero gives null here.
        return track.hero->CurrentCharacter->GetComponentInChildren<ShieldBooster>();
    }
    HeroTrack track;
};

TEST_F(HeroBooster, TheShieldAddsItsLivesUnderThePlayingCharacter) {
    // The hero begins with one life: the shield makes it 1 + 1 = 2, and disabling it takes exactly
    // that one back.
    BoosterManager::Instance()->UseBooster("Shield");
    ShieldBooster* shield = Shield();
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->isActive);
    EXPECT_EQ(track.hero->Data.Lives, 2);
    shield->DisableBooster();
    EXPECT_EQ(track.hero->Data.Lives, 1);
    EXPECT_FALSE(shield->isActive);

    BoosterManager::Instance()->UseBooster("Unknown");
    EXPECT_EQ(track.hero->Data.Lives, 1);
}

TEST_F(HeroBooster, ABoosterWithoutARecordLogsOnceAndDoesNothing) {
    auto* object = track.world.Create("Stray", track.hero->CurrentCharacter->gameObject());
    auto* stray = object->AddComponent<ShieldBooster>();
    stray->Id = "Missing";
    // Both calls look for a record that isn't there, yet the log may hold one line for the pair,
    // and disabling must not take a life that was never added.
    stray->Init();
    stray->DisableBooster();
    EXPECT_EQ(track.hero->Data.Lives, 1);
    EXPECT_FALSE(stray->isActive);
    EXPECT_EQ(track.world.log().Count("No booster record for \"Missing\""), 1);
}

TEST_F(HeroBooster, TheRechargeBoosterSpeedsTheDeviceUpForTheRestOfTheRun) {
    // Fetched before the booster starts, so the same device is seen going from 1.25 back to 1.
    auto* device = track.hero->TransformationManager.Get();
    BoosterManager::Instance()->UseBooster("ShiftCharge");
    auto* booster = track.hero->GetComponentInChildren<FasterRechargeTimeBooster>();
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(booster->transform()->parent(), track.hero->transform());
    EXPECT_TRUE(booster->IsActive);
    EXPECT_FLOAT_EQ(device->RechargeMultipler, 1.25f);
    booster->DisableBooster();
    EXPECT_FLOAT_EQ(device->RechargeMultipler, 1.f);
}

TEST_F(HeroBooster, TheMagnetPullsTheCoinsThatEnterItsVolumeForItsTime) {
    BoosterManager::Instance()->UseBooster("CoinMagnet");
    auto* magnet = track.hero->GetComponentInChildren<CoinMagnetBooster>();
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->transform()->parent(), track.hero->transform());
    EXPECT_FLOAT_EQ(magnet->Duration, 15.f);
    auto coinAt = [this](float z) {
        platform::GameObject* object = track.world.Create("Coin");
        object->SetLayer(platform::LayerMask::NameToLayer("Coin"));
        // Three units to the side, so the hero's own path does not cross the coin.
        object->transform()->SetPosition({track.HeroPosition().x + 3.f, 1.f, z});
        object->AddComponent<platform::BoxCollider>()->SetIsTrigger(true);
        return object->AddComponent<VortaCoin>();
    };
    VortaCoin* near = coinAt(track.HeroPosition().z + 3.f);
    VortaCoin* far = coinAt(track.HeroPosition().z + 300.f);
    track.world.StepFrames(3);
    EXPECT_TRUE(near->CoinMagnetAffected);
    EXPECT_FALSE(far->CoinMagnetAffected);
    track.world.StepSeconds(15.1);
    EXPECT_FALSE(magnet->isActive);
    // Same offset as the near coin, measured from where the hero is now, so only the expired 15
    // seconds can explain a different result.
    VortaCoin* late = coinAt(track.HeroPosition().z + 3.f);
    track.world.StepFrames(3);
    EXPECT_FALSE(late->CoinMagnetAffected);
}

}  // namespace
}  // namespace Vorta::testing
