/*
 * Checks effects that play out on a character over several frames: the glow that warns of a
 * transformation's end, footprints that show briefly, and the eased spin of the rolling alien's
 * ball. The glow tests raise the transformation events and read the material's alpha and colour as
 * frames pass. The footprint and ball tests call their controllers directly. A controller has to
 * have its mesh or renderer, with materials on it, before it looks for the material it will write
 * to, so the order of set-up matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterParticlesController.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "game/aliens/FootprintFXController.h"
#include "game/aliens/LowEnergyCharacterFXController.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/VortaRollosaurRollSpeedController.h"
#include "game/hero/HeroTrack.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/testing/TestWorld.h"

namespace Vorta::testing {
namespace {

using Glow = LowEnergyCharacterFXController;

// An alien body whose skinned mesh carries a plain material and the tinted one.
class LowEnergyGlow : public ::testing::Test {
  protected:
    LowEnergyGlow() {
        platform::GameObject* alien = world.Create("Alien");
        auto* mesh = world.Create("Body", alien)->AddComponent<platform::SkinnedMeshRenderer>();
        // The tinted material sits in the second slot, so the controller's search has to look
        // beyond the first.
        mesh->SetSharedMaterials({&plain, &tinted});
        glow = alien->AddComponent<Glow>();
        // Null when no material has the shader looked for, which is why the first test asserts it
        // before reading from it.
        material = glow->GetCharacterMaterial();
    }

    // The alpha alone tells the two apart: zero is dark, anything above is lit.
    bool Lit() const { return material->GetFloat(Glow::MATERIAL_ALPHA_PARAM_NAME) > 0.f; }

    platform::testing::TestWorld world;
    platform::Material plain{"Mobile/Diffuse"};
    // Made with the very shader name the controller looks for; the plain one has another, so it is
    // passed over.
    platform::Material tinted{Glow::DEFAULT_MATERIAL_NAME};
    Glow* glow = nullptr;
    platform::Material* material = nullptr;
};

TEST_F(LowEnergyGlow, TheEndingNoticeFlashesTheBodyFasterAndFasterDownToAFrame) {
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->shader(), Glow::DEFAULT_MATERIAL_NAME);
    glow->TimeBetweenGlow = 0.1f;
    TransformationManager::OnTransformationEnding.Raise();
    // No frame has passed since the notice, so the first flash has to start within the event
    // itself.
    ASSERT_TRUE(Lit());
    EXPECT_FLOAT_EQ(material->GetFloat(Glow::MATERIAL_ALPHA_PARAM_NAME), 0.8f);
    EXPECT_EQ(material->GetColor(Glow::MATERIAL_COLOR_PARAM_NAME), glow->EffectMaterialColor);

    // Each flash's interval, read as it lights up, and the length of every lit or dark spell.
    std::vector<float> intervals = {glow->CurrentTimeBetweenGlow()};
    std::vector<int> spellFrames;
    bool lit = true;
    int since = 0;
    // The variable since counts the frames from the last change between lit and dark. At a change
    // its value becomes the length of the spell just ended, and a change to lit also notes the new
    // flash's interval. The spell still running when the loop stops is not recorded.
    for (int frame = 0; frame < 600; ++frame) {
        world.StepFrames(1);
        ++since;
        if (Lit() == lit) continue;
        lit = Lit();
        if (lit) intervals.push_back(glow->CurrentTimeBetweenGlow());
        spellFrames.push_back(since);
        since = 0;
    }
    // Each interval is nine tenths of the one before: 0.1, 0.09, 0.081 and so on. The shrinking
    // stops at MIN_TIME_BETWEEN_GLOW, which the last flash must have reached.
    const std::vector<float> expected = {0.1f, 0.09f, 0.081f, 0.0729f, 0.06561f};
    // Also makes it certain that the five intervals read below exist.
    ASSERT_GT(intervals.size(), 20u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(intervals[i], expected[i], 1e-5f);
    }
    EXPECT_FLOAT_EQ(intervals.back(), Glow::MIN_TIME_BETWEEN_GLOW);
    // A lit or dark spell lasts its interval, rounded up to whole frames.
    EXPECT_EQ(spellFrames.front(), 4);
    // Spells of one frame are as short as stepping by frames allows, so by now the body changes on
    // each step.
    EXPECT_EQ(spellFrames.back(), 1);
    // The loop may stop in either kind of spell, so the colour is compared with the alpha: the
    // effect's colour goes with lit and another with dark.
    EXPECT_EQ(material->GetColor(Glow::MATERIAL_COLOR_PARAM_NAME) == glow->EffectMaterialColor,
              Lit());
}

TEST_F(LowEnergyGlow, TheTransformationsEndTakesTheGlowOffAtOnceAndForGood) {
    TransformationManager::OnTransformationEnding.Raise();
    ASSERT_TRUE(Lit());
    TransformationManager::OnTransformationEnds.Raise(nullptr);
    EXPECT_FALSE(Lit());
    EXPECT_EQ(material->GetColor(Glow::MATERIAL_COLOR_PARAM_NAME), glow->OriginalMaterialColor);
    // Far longer than the dark spells between flashes, so a glow that was merely between two of
    // them would have come back by now.
    world.StepSeconds(2.0);
    EXPECT_FALSE(Lit());
    // A second ending notice starts again from the template's interval.
    TransformationManager::OnTransformationEnding.Raise();
    EXPECT_TRUE(Lit());
    EXPECT_FLOAT_EQ(glow->CurrentTimeBetweenGlow(), glow->TimeBetweenGlow);
}

TEST_F(LowEnergyGlow, ADisabledControllerIgnoresTheNoticeAndTheNamedMeshIsSearchedLast) {
    // The notice goes to whichever controllers listen. This one stays off to the end, so the last
    // check can show that it kept still while the other one lit up.
    glow->SetEnabled(false);
    TransformationManager::OnTransformationEnding.Raise();
    EXPECT_FALSE(Lit());

    // The component's own mesh lacks the shader: the mesh it names is searched next.
    platform::GameObject* other = world.Create("Other");
    world.Create("Body", other)
        ->AddComponent<platform::SkinnedMeshRenderer>()
        ->SetSharedMaterials({&plain});
    auto* fallback = world.Create("Mesh")->AddComponent<platform::SkinnedMeshRenderer>();
    fallback->SetSharedMaterials({&tinted});
    auto* named = other->AddComponent<Glow>();
    // Nothing is found yet, because the mesh under Other has just the plain material and Mesh has
    // not been set.
    EXPECT_EQ(named->GetCharacterMaterial(), nullptr);
    // A notice must pass without harm while there is no material to tint. The half second gives
    // flashing, had it started, time to run.
    TransformationManager::OnTransformationEnding.Raise();
    world.StepSeconds(0.5);
    named->Mesh = fallback;
    // Has to search again, not repeat the null it gave before Mesh was set.
    platform::Material* found = named->GetCharacterMaterial();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->shader(), Glow::DEFAULT_MATERIAL_NAME);
    TransformationManager::OnTransformationEnding.Raise();
    EXPECT_FLOAT_EQ(found->GetFloat(Glow::MATERIAL_ALPHA_PARAM_NAME),
                    named->EffectMaterialColorAlpha);
    EXPECT_FALSE(Lit());
}

TEST(CharacterFootprints, AFootprintOfTheCurrentCharacterShowsForAMoment) {
    HeroTrack track;
    track.SpawnHero();
    track.world.StepFrames(1);
    auto* footprints = track.world.Create("Feet")->AddComponent<FootprintFXController>();
    auto* particles = track.hero->CurrentCharacter->ParticlesController.Get();
    ASSERT_NE(particles, nullptr);
    // Pointers to members let the same steps run for either foot: show is the method to call, and
    // shown is the field that must hold the print afterwards.
    struct Case {
        void (FootprintFXController::*show)();
        const char* id;
        platform::Ref<platform::ParticleSystem> FootprintFXController::*shown;
    };
    for (const Case& c : {Case{&FootprintFXController::ShowLeftFootprint, "footprint_left",
                               &FootprintFXController::ParticlesLeft},
                          Case{&FootprintFXController::ShowRightFootprint, "footprint_right",
                               &FootprintFXController::ParticlesRight}}) {
        SCOPED_TRACE(c.id);
        // Fetched by id before the call, so that the object shown can be compared with the one the
        // character's own particles controller gives out.
        platform::ParticleSystem* print = particles->GetParticleInstance(c.id);
        ASSERT_NE(print, nullptr);
        EXPECT_FALSE(print->gameObject()->activeSelf());
        (footprints->*c.show)();
        EXPECT_EQ((footprints->*c.shown).Get(), print);
        EXPECT_EQ(footprints->Controller.Get(), particles);
        EXPECT_TRUE(print->gameObject()->activeSelf());
        // The print lasts between 0.275 s and 0.325 s: it is still there at the first check and
        // gone 0.05 s later.
        track.world.StepSeconds(0.275);
        EXPECT_TRUE(print->gameObject()->activeSelf());
        track.world.StepSeconds(0.05);
        EXPECT_FALSE(print->gameObject()->activeSelf());
    }
    // An unknown id gives null instead of failing.
    EXPECT_EQ(footprints->ShowFootprint("no_such_print"), nullptr);
}

// With no hero there is no character to take the particles from, so the field stays empty. The
// half second covers the time after which a shown print would be hidden.
TEST(CharacterFootprints, WithoutAHeroNothingIsShown) {
    platform::testing::TestWorld world;
    auto* footprints = world.Create("Feet")->AddComponent<FootprintFXController>();
    footprints->ShowLeftFootprint();
    EXPECT_EQ(footprints->ParticlesLeft.Get(), nullptr);
    world.StepSeconds(0.5);
}

// The rolling alien's ball, its speed property starting at 1.
class RollSpeedEasing : public ::testing::Test {
  protected:
    // Stops short of Init, because one test looks at the controller before it.
    RollSpeedEasing() {
        ball.SetFloat(VortaRollosaurRollSpeedController::SPEED_PROPERTY, 1.f);
        platform::GameObject* alien = world.Create("Rollosaur");
        auto* renderer = alien->AddComponent<platform::MeshRenderer>();
        renderer->SetSharedMaterial(&ball);
        controller = alien->AddComponent<VortaRollosaurRollSpeedController>();
        controller->RollosaurRenderer = renderer;
    }
    // Reads the material the controller took up in Init, so it is of use only after that. The test
    // without Init reads the ball itself.
    float Speed() const {
        return controller->rollosaurMaterial->GetFloat(
            VortaRollosaurRollSpeedController::SPEED_PROPERTY);
    }
    // Frames until the speed written holds still at `value`; -1 when it does not within 2000.
    int FramesUntilSettledAt(float value) {
        // Compares without a tolerance, since the easing has to end on the value itself and not
        // just near it. The material and currentSpeed both have to be there in the same frame.
        for (int frame = 1; frame <= 2000; ++frame) {
            world.StepFrames(1);
            if (Speed() == value && controller->currentSpeed == value) return frame;
        }
        return -1;
    }

    platform::testing::TestWorld world;
    platform::Material ball{"Toon"};
    VortaRollosaurRollSpeedController* controller = nullptr;
};

TEST_F(RollSpeedEasing, TheSpeedEasesToTheValueReachesItExactlyAndStops) {
    controller->Init();
    world.StepFrames(1);
    controller->ChangeParameter(3.f);
    const float first = Speed();
    // One frame covers under 0.1 of the way of 2 from 1 to 3: the speed has begun to move but does
    // not jump.
    EXPECT_GT(first, 1.f);
    EXPECT_LT(first, 1.1f);
    world.StepFrames(1);
    EXPECT_GT(Speed(), first);
    EXPECT_GT(FramesUntilSettledAt(3.f), 0);
    // Ended: nothing writes the property any more.
    controller->rollosaurMaterial->SetFloat(VortaRollosaurRollSpeedController::SPEED_PROPERTY, 9.f);
    // An easing still running would write over the 9 within these frames.
    world.StepFrames(5);
    EXPECT_FLOAT_EQ(Speed(), 9.f);
}

TEST_F(RollSpeedEasing, ASecondChangeReplacesTheFirst) {
    controller->Init();
    controller->ChangeParameter(5.f);
    world.StepFrames(20);
    // Comes while the easing towards 5 is under way. From here on highest notes the top speed,
    // which would reach 5 if the first easing ran on.
    controller->ChangeParameter(0.5f);
    float highest = 0.f;
    for (int frame = 0; frame < 2000 && controller->currentSpeed != 0.5f; ++frame) {
        world.StepFrames(1);
        highest = std::max(highest, Speed());
    }
    EXPECT_FLOAT_EQ(Speed(), 0.5f);
    // An older easing still alive would pull the speed away from 0.5 again during these frames.
    world.StepFrames(50);
    EXPECT_FLOAT_EQ(Speed(), 0.5f);
    EXPECT_LT(highest, 5.f);
}

TEST_F(RollSpeedEasing, BeforeInitOrWithoutAMaterialNothingChanges) {
    // Before Init there is no material to write to, so the call is dropped: currentSpeed keeps its
    // initial 0 and the ball its 1.
    controller->ChangeParameter(3.f);
    world.StepFrames(10);
    EXPECT_FLOAT_EQ(controller->currentSpeed, 0.f);
    EXPECT_FLOAT_EQ(ball.GetFloat(VortaRollosaurRollSpeedController::SPEED_PROPERTY), 1.f);

    // Init without a renderer must leave the controller as it was before Init, with later changes
    // ignored in the same way.
    controller->RollosaurRenderer = nullptr;
    controller->Init();
    controller->ChangeParameter(3.f);
    world.StepFrames(10);
    EXPECT_FLOAT_EQ(controller->currentSpeed, 0.f);
}

}  // namespace
}  // namespace Vorta::testing
