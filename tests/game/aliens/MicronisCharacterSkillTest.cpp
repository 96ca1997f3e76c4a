/*
 * Puts the tiny alien's skill to work on a simulated track and checks where and when packs land on
 * the floor, and what the skill leaves alone in the hero's defence. The fixture uses the skill
 * once, so each test starts with it in use. The placement test sets the offsets, height limit and
 * counter by hand and calls the check directly, while the interval test lets the stepped world
 * drive it. Packs are found by searching the current world, so a pack left behind by one case
 * would be counted in the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/AlienSkillTrack.h"
#include "game/aliens/MicronisCharacterSkill.h"
#include "game/aliens/VortaMicronisGameCharacter.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/VortaMicronisHidenBoxModuleObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::ModuleObjectType;
using S = VortaPlayerStateEnum;

// The tiny alien running on the test track's floor (its top at height 0), its skill in use.
class MicronisSkill : public ::testing::Test {
  protected:
    // A failed Become() leaves `skill` null, so each test asserts it before touching it.
    MicronisSkill() {
        skill = alien.Become<MicronisCharacterSkill>("Micronis");
        if (skill) skill->Use();
    }
    std::vector<VortaMicronisHidenBoxModuleObject*> Packs() const {
        return platform::World::Current().FindObjectsOfType<VortaMicronisHidenBoxModuleObject>();
    }

    AlienSkillTrack alien;
    MicronisCharacterSkill* skill = nullptr;
};

// A pack goes only on a floor close enough below the running hero; a check that places none
// keeps the counter, so the next frame checks again.
TEST_F(MicronisSkill, DropsAPackOnlyOnAFloorCloseBelowTheRunningHero) {
    ASSERT_TRUE(skill);
    // The cases below are built around this single offset, so it is copied out before the loop
    // overwrites RayOffsets.
    ASSERT_EQ(skill->RayOffsets.size(), 1u);
    const platform::Vector3 offset = skill->RayOffsets.front();
    struct Case {
        const char* name;
        std::vector<platform::Vector3> offsets;
        // The pack's x and z from the hero's; none: no pack.
        std::optional<platform::Vector3> packFromHero;
        int state = S::Run;
        float maxHeight = 3.f;
        bool ramp = false;
    };
    // Fields left out keep their defaults: running, a height limit of 3 and no ramp. Each failing
    // case changes one thing from the first case, which does place a pack.
    const Case cases[] = {
        {"running over the floor", {offset}, platform::Vector3(offset.x, 0.f, offset.z)},
        {"no offset: straight under the hero", {}, platform::Vector3(0.f)},
        {"jumping", {offset}, std::nullopt, S::Jump},
        {"the floor too far below", {offset}, std::nullopt, S::Run, 1.f},
        {"over a ramp", {offset}, std::nullopt, S::Run, 3.f, true},
        {"nothing under the ray", {{20.f, 0.f, 0.f}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* hero = alien.track.hero;
        if (alien.track.CurrentId() != c.state) hero->ChangeState(c.state);
        // Read after the state change; no frame is stepped before the check, so the expected pack
        // position can be worked out from it.
        const platform::Vector3 at = alien.track.HeroPosition();
        PlexaRunnerEngine::ModuleObject* ramp = nullptr;
        if (c.ramp)
            ramp =
                alien.track.AddObject("Ramp", ModuleObjectType::Ramp,
                                      {at.x + offset.x, 0.25f, at.z + offset.z}, {3.f, 0.5f, 3.f});
        skill->RayOffsets = c.offsets;
        skill->MaxHeightToInstantiateBags = c.maxHeight;
        // Starting from 5 tells the two outcomes apart: placing a pack sets the counter to 0, a
        // check without one leaves 5.
        skill->CounterBetweenGenerations = 5.f;
        skill->CheckForSuitablePlaceToInstantiatePack();

        const auto packs = Packs();
        ASSERT_EQ(packs.size(), c.packFromHero ? 1u : 0u);
        EXPECT_FLOAT_EQ(skill->CounterBetweenGenerations, c.packFromHero ? 0.f : 5.f);
        if (c.packFromHero) {
            const platform::Vector3 pack = packs.front()->transform()->position();
            EXPECT_NEAR(pack.x, at.x + c.packFromHero->x, 1e-4f);
            EXPECT_NEAR(pack.y, 0.f, 1e-4f);
            EXPECT_NEAR(pack.z, at.z + c.packFromHero->z, 1e-4f);
            // Destroyed at once, since no frame passes before the next case counts its packs.
            platform::Object::DestroyImmediate(packs.front()->gameObject());
        }
        if (ramp) platform::Object::DestroyImmediate(ramp->gameObject());
        if (c.state != S::Run) hero->ChangeState(S::Run);
    }
}

TEST_F(MicronisSkill, DropsAPackEveryIntervalInUseAndCoolingDown) {
    ASSERT_TRUE(skill);
    // With an interval T, the steps below end at T - 0.1, T + 0.1 and 2T + 0.1. The use must be
    // over before 2T, so that the second pack falls in the cooldown.
    ASSERT_LT(skill->SkillTime, 2.f * skill->TimeBetweenGenerations);
    // In the next lane, where the hero does not pick the packs up.
    skill->RayOffsets = {{3.f, 0.5f, 0.f}};
    alien.track.world.StepSeconds(skill->TimeBetweenGenerations - 0.1f);
    EXPECT_TRUE(Packs().empty());
    alien.track.world.StepSeconds(0.2);
    EXPECT_EQ(Packs().size(), 1u);
    alien.track.world.StepSeconds(skill->TimeBetweenGenerations);
    EXPECT_EQ(skill->CurrentState, PlexaRunnerEngine::CharacterSkillState::Freeze);
    EXPECT_EQ(Packs().size(), 2u);
}

// The rage's look without its protection, with the tiny alien's own particles.
TEST_F(MicronisSkill, LeavesTheDefenceAloneAndShowsItsOwnParticles) {
    ASSERT_TRUE(skill);
    auto* micronis = dynamic_cast<VortaMicronisGameCharacter*>(alien.character);
    ASSERT_TRUE(micronis && micronis->SkillParticles);
    EXPECT_TRUE(micronis->SkillParticles->isPlaying());
    // Handing over the whole use time in one call ends the use without stepping the world.
    skill->UpdateAction(skill->SkillTime);
    EXPECT_FALSE(micronis->SkillParticles->isPlaying());

    // Held by reference, so the checks below read what Use() left there, not a copy from before.
    auto& defense = alien.track.hero->Config->DefenseConfig;
    defense = {true, true, true, false, 0.5f};
    // Readies the skill again after the use that ended above. Were this Use() ignored, the defence
    // would stay unchanged anyway and the checks would prove nothing.
    skill->Init();
    skill->Use();
    EXPECT_TRUE(defense.AffectedByEnemies && defense.AffectedByProjectiles &&
                defense.AffectedByObstacles);
    EXPECT_FALSE(defense.DestroyCollidedObject);
}

}  // namespace
}  // namespace Vorta::testing
