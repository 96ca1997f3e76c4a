/*
 * Checks how the merging alien swaps its liquid and human bodies, judged by their active flags and
 * the liquid body's scale. The liquid change is delayed, so time must be stepped before it shows,
 * while its scale applies on the call. The human change acts at once, restores the scale and
 * cancels a liquid change still waiting. The tests call these changes directly or reach them
 * through the hero's states and a gate.
 */
#include <gtest/gtest.h>

#include "game/aliens/AlienSkillTrack.h"
#include "game/aliens/MechlinGameCharacter.h"
#include "game/aliens/VortaMechlinTransformedGameCharacter.h"
#include "game/hero/VortaMechlinRollPlayerState.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/GateModuleObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vectors.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta::testing {
namespace {

using S = VortaPlayerStateEnum;

// The roll test compares the liquid body with this exactly, so it has to equal the scale the roll
// state uses.
const platform::Vector3 kRollScale{0.1f, 0.1f, 0.04f};

// The packaged merging alien as the hero's current character, with the bodies it was built with.
class MechlinBodies : public ::testing::Test {
  protected:
    MechlinBodies() {
        alien.Become<PlexaRunnerEngine::GameCharacterSkill>("Mechlin");
        mechlin = dynamic_cast<MechlinGameCharacter*>(alien.character);
        // Taken before any test changes the body. Fatal assertions cannot be used in a
        // constructor, so a missing body is passed over here and asserted in the tests.
        if (mechlin && mechlin->LiquidForm) authoredScale = Scale();
    }
    bool Liquid() const { return mechlin->LiquidForm->activeSelf(); }
    bool Human() const { return mechlin->HumanForm->activeSelf(); }
    platform::Vector3 Scale() const { return mechlin->LiquidForm->transform()->localScale(); }
    void Step(double seconds) { alien.track.world.StepSeconds(seconds); }
    int StepUntilStateLeaves(int id) {
        // Gives up after 200 frames and then returns the id it was given, which callers detect by
        // comparing the two.
        for (int frame = 0; frame < 200 && alien.track.CurrentId() == id; ++frame)
            alien.track.world.StepFrames(1);
        return alien.track.CurrentId();
    }
    GateModuleObject* Gate() {
        return alien.track.world.Create("Gate")->AddComponent<GateModuleObject>();
    }

    AlienSkillTrack alien;
    MechlinGameCharacter* mechlin = nullptr;
    platform::Vector3 authoredScale{0.f};
};

TEST_F(MechlinBodies, TheLiquidBodyComesAfterItsDelayAndAScaleAppliesAtOnce) {
    ASSERT_TRUE(mechlin && mechlin->LiquidForm && mechlin->HumanForm);
    EXPECT_EQ(mechlin->defaultLiquidScale, authoredScale);
    struct Case {
        const char* name;
        float delay;
        platform::Vector3 scale, expected;
    };
    // A zero scale means "leave it alone", so the authored scale is expected there.
    const Case cases[] = {
        {"at once, scale unchanged", 0.f, platform::Zero, authoredScale},
        {"later and smaller", 0.2f, kRollScale, kRollScale},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mechlin->LiquidTransform(c.delay, c.scale);
        EXPECT_EQ(Scale(), c.expected);
        // Even a delay of 0 does not show the body within the call; it takes a step of time.
        EXPECT_FALSE(Liquid());
        Step(c.delay + 0.05);
        EXPECT_TRUE(Liquid());
        EXPECT_FALSE(Human());
        mechlin->HumanTransform();
        EXPECT_TRUE(Human());
        EXPECT_FALSE(Liquid());
        EXPECT_EQ(Scale(), authoredScale);
    }
}

TEST_F(MechlinBodies, TheHumanChangeCallsOffALiquidChangeStillWaiting) {
    ASSERT_TRUE(mechlin && mechlin->LiquidForm);
    mechlin->LiquidTransform(0.2f, kRollScale);
    Step(0.1);
    mechlin->HumanTransform();
    // 0.4 seconds have now passed since a change due at 0.2, so one that was still waiting would
    // have shown.
    Step(0.3);
    EXPECT_TRUE(Human());
    EXPECT_FALSE(Liquid());
    EXPECT_EQ(Scale(), authoredScale);
}

TEST_F(MechlinBodies, TheRollFlowsFlatAndSmallAndEndsHumanHoweverShort) {
    ASSERT_TRUE(mechlin && mechlin->LiquidForm);
    alien.track.hero->ChangeState(S::Roll);
    ASSERT_TRUE(dynamic_cast<VortaMechlinRollPlayerState*>(alien.track.Current()));
    // Late enough for the liquid body to be out, early enough for the roll to be still running.
    Step(0.25);
    ASSERT_EQ(alien.track.CurrentId(), S::Roll);
    EXPECT_TRUE(Liquid());
    EXPECT_EQ(Scale(), kRollScale);
    EXPECT_NE(StepUntilStateLeaves(S::Roll), S::Roll);
    EXPECT_TRUE(Human());
    EXPECT_EQ(Scale(), authoredScale);

    // Cut short before the liquid change: it never comes.
    alien.track.hero->ChangeState(S::Roll);
    Step(0.1);
    alien.track.hero->ChangeState(S::Run);
    Step(0.3);
    EXPECT_TRUE(Human());
    EXPECT_FALSE(Liquid());
}

TEST_F(MechlinBodies, AMoveFromBelowWithoutAMachineLeavesAtOnceAndStaysHuman) {
    ASSERT_TRUE(mechlin && mechlin->LiquidForm);
    alien.track.hero->ChangeState(S::JumpToTransform);
    // It leaves as soon as its animation's blend allows.
    EXPECT_NE(StepUntilStateLeaves(S::JumpToTransform), S::JumpToTransform);
    // Leaves time for a delayed liquid change, had the move started one.
    Step(0.2);
    EXPECT_TRUE(Human());
    EXPECT_FALSE(Liquid());
}

TEST_F(MechlinBodies, AtItsGateTheAlienTurnsHumanAndAFormRunsOnUntouched) {
    ASSERT_TRUE(mechlin && mechlin->LiquidForm);
    mechlin->LiquidTransform(0.f, platform::Zero);
    Step(0.05);
    mechlin->CollisionWithGate(Gate());
    EXPECT_TRUE(Human());
    EXPECT_FALSE(Liquid());

    auto* form =
        alien.track.world.Create("Form")->AddComponent<VortaMechlinTransformedGameCharacter>();
    form->LiquidForm = alien.track.world.Create("Liquid", form->gameObject());
    form->HumanForm = alien.track.world.Create("Human", form->gameObject());
    form->HumanForm->SetActive(false);
    // Starting from a jump makes the gate's return to running visible. The form's bodies are set
    // to liquid, so a turn to human would show too.
    alien.track.hero->ChangeState(S::Jump);
    form->CollisionWithGate(Gate());
    EXPECT_EQ(alien.track.CurrentId(), S::Run);
    EXPECT_TRUE(form->LiquidForm->activeSelf());
    EXPECT_FALSE(form->HumanForm->activeSelf());
}

TEST_F(MechlinBodies, MissingBodiesSkipTheirSteps) {
    ASSERT_TRUE(mechlin && mechlin->LiquidForm);
    // Keeps hold of the body after the alien's own reference is cleared, so its state can still be
    // read.
    platform::Ref<platform::GameObject> liquid = mechlin->LiquidForm;
    mechlin->LiquidForm = nullptr;
    mechlin->LiquidTransform(0.f, kRollScale);
    Step(0.1);
    EXPECT_FALSE(liquid->activeSelf());
    EXPECT_TRUE(Human());

    mechlin->LiquidForm = liquid;
    mechlin->LiquidTransform(0.f, platform::Zero);
    Step(0.1);
    // Now the liquid body is out and the other two parts are missing; hiding it must not depend on
    // them.
    mechlin->HumanForm = nullptr;
    mechlin->TransformParticle = nullptr;
    mechlin->HumanTransform();
    EXPECT_FALSE(liquid->activeSelf());
}

TEST_F(MechlinBodies, EachChangeOfBodyPlaysACopyOfTheParticleThatGoesOnceSpent) {
    ASSERT_TRUE(mechlin && mechlin->TransformParticle);
    const auto copies = [&] {
        int count = 0;
        for (auto* particle : mechlin->GetComponentsInChildren<platform::ParticleSystem>())
            if (particle != mechlin->TransformParticle.Get() && particle->isPlaying()) ++count;
        return count;
    };
    mechlin->HumanTransform();
    EXPECT_EQ(copies(), 1);
    const auto& main = mechlin->TransformParticle->main();
    // A particle emitted at the very end of the duration still lives its full lifetime, so both
    // are added, with 0.1 to spare.
    Step(main.duration + main.startLifetime + 0.1f);
    EXPECT_EQ(copies(), 0);
}

}  // namespace
}  // namespace Vorta::testing
