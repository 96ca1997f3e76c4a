/*
 * Follows a rage from its use to its end: the protection, the restarted run, the pulsing tint, the
 * sounds and the particles, and what is put back afterwards. Some tests step the world frame by
 * frame, while others hand UpdateAction() the whole SkillTime to end the rage in one call. Passing
 * FreezeTime next ends the cooldown, and Init() also readies the skill for another use. Defence,
 * materials and the list of started states are shared with the hero's track, so tests clear or
 * preset them before measuring. The last test covers another alien's skill, which also changes the
 * hero's speed.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterParticleConfig.h"
#include "PlexaRunnerEngine/characters/CharacterParticlesController.h"
#include "PlexaRunnerEngine/data/DefenseConfig.h"
#include "game/aliens/AlienSkillTrack.h"
#include "game/aliens/RageCharacterSkill.h"
#include "game/aliens/RollosaurCharacterSkill.h"
#include "game/aliens/VortaCharactersSounds.h"
#include "game/aliens/VortaGameCharacter.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/Time.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CharacterSkillState;
using S = VortaPlayerStateEnum;

// The four-armed alien, whose skill is the plain rage, with a tintable body.
class RageSkill : public ::testing::Test {
  protected:
    RageSkill() : body(RageCharacterSkill::DEFAULT_MATERIAL_NAME) {
        // Blue and 0.1 are the material's own values, which the later tests expect to find again
        // once the rage is over or when it never touched the tint.
        body.SetColor(RageCharacterSkill::MATERIAL_COLOR_PARAM_NAME, {0.f, 0.f, 1.f, 1.f});
        body.SetFloat(RageCharacterSkill::MATERIAL_ALPHA_PARAM_NAME, 0.1f);
        skill = alien.Become<RageCharacterSkill>("Quadrox");
        // Without a skill there is nothing to set up; the tests assert `skill` and stop there.
        if (!skill) return;
        auto* mesh = alien.character->gameObject()->AddComponent<platform::SkinnedMeshRenderer>();
        // The tintable material goes second, so the skill has to pick it out by name and cannot
        // just take the first one.
        mesh->SetSharedMaterials({&plain, &body});
        // Taken again with the body in place.
        skill->Init();
    }
    // Reads through the renderer at index 1, the place the constructor gave the tintable material.
    platform::Material* Body() {
        return alien.character->GetComponent<platform::SkinnedMeshRenderer>()->materials()[1];
    }
    float Hit() { return Body()->GetFloat(RageCharacterSkill::MATERIAL_ALPHA_PARAM_NAME); }
    PlexaRunnerEngine::DefenseConfig& Defense() { return alien.track.hero->Config->DefenseConfig; }

    // Both materials are declared before `alien` and so destroyed after it, because the mesh in
    // its world was given their addresses.
    platform::Material plain{"Mobile/Diffuse"};
    platform::Material body;
    AlienSkillTrack alien;
    RageCharacterSkill* skill = nullptr;
};

TEST_F(RageSkill, ProtectsTheHeroForTheUseTimeAndGivesHisWholeDefenceBack) {
    ASSERT_TRUE(skill);
    // The four-armed alien's is the plain rage.
    EXPECT_EQ(typeid(*skill), typeid(RageCharacterSkill));
    // These flags are the opposite of what the rage sets, so each one has to change and then
    // change back. The 1.25 shows that the defending time is neither altered during the rage nor
    // lost at its end.
    Defense() = {true, true, true, false, 1.25f};
    skill->Use();
    // A reference, not a snapshot: it shows the rage's values only until the world is stepped past
    // the end.
    const auto& during = Defense();
    EXPECT_FALSE(during.AffectedByEnemies);
    EXPECT_FALSE(during.AffectedByProjectiles);
    EXPECT_FALSE(during.AffectedByObstacles);
    EXPECT_TRUE(during.DestroyCollidedObject);
    EXPECT_FLOAT_EQ(during.DefendingTime, 1.25f);

    // Stops 0.1 seconds short of the end; the next step of 0.2 goes 0.1 past it.
    alien.track.world.StepSeconds(skill->SkillTime - 0.1f);
    EXPECT_EQ(skill->CurrentState, CharacterSkillState::Using);
    EXPECT_TRUE(Defense().DestroyCollidedObject);
    alien.track.world.StepSeconds(0.2);
    ASSERT_EQ(skill->CurrentState, CharacterSkillState::Freeze);
    const auto& after = Defense();
    EXPECT_TRUE(after.AffectedByEnemies);
    EXPECT_TRUE(after.AffectedByProjectiles);
    EXPECT_TRUE(after.AffectedByObstacles);
    EXPECT_FALSE(after.DestroyCollidedObject);
    EXPECT_FLOAT_EQ(after.DefendingTime, 1.25f);
    // Once given back, the saved defence no longer counts as saved, so the next use has to take it
    // afresh.
    EXPECT_FALSE(skill->PreviousValueDefined);
}

// The run starts again at both ends of the rage, and only while it is the hero's first state.
TEST_F(RageSkill, RestartsTheRunOnlyWhenItIsTheFirstState) {
    ASSERT_TRUE(skill);
    struct Case {
        const char* name;
        int stateAtUse;
        bool restarted;
    };
    for (const Case c : {Case{"running", S::Run, true}, Case{"jumping", S::Jump, false}}) {
        SCOPED_TRACE(c.name);
        // The previous case ends in the cooldown, so the skill is made ready again before its next
        // use.
        skill->Init();
        alien.track.hero->ChangeState(c.stateAtUse);
        ASSERT_EQ(alien.track.CurrentId(), c.stateAtUse);
        // Emptied after the state change, so that only what Use() itself starts is recorded.
        alien.track.started.clear();
        skill->Use();
        // A restart shows as exactly one new run in the list. For the jump the list must differ
        // from that, while the protection checked next holds in both cases.
        EXPECT_EQ(alien.track.started == std::vector<int>{S::Run}, c.restarted);
        EXPECT_FALSE(Defense().AffectedByEnemies);
        // Let any jump land and the run go on before the rage ends.
        alien.track.hero->ChangeState(S::Run);
        // Drops any run started by the line above, leaving just the restart made by the rage's
        // end.
        alien.track.started.clear();
        skill->UpdateAction(skill->SkillTime);
        EXPECT_EQ(alien.track.started, std::vector<int>{S::Run});
    }
}

// One pulse a second at the default peak of 0.5, going on while the game is paused (when the
// skill's own time stands still); the material's own tint comes back at the end.
TEST_F(RageSkill, PulsesTheBodyTintAsATriangleWave) {
    ASSERT_TRUE(skill);
    skill->Use();
    EXPECT_EQ(Body()->GetColor(RageCharacterSkill::MATERIAL_COLOR_PARAM_NAME),
              skill->RageMaterialColor);
    for (const bool paused : {false, true}) {
        SCOPED_TRACE(paused ? "paused" : "running");
        VortaGameManager::OnGamePause.Raise(paused);
        const float usedBefore = skill->CurrentSkillTime;
        // One second of frames holds one peak, at 0.5.
        int peaks = 0;
        // Adds up frame times until a second has passed. The 1e-4 keeps a rounding shortfall in
        // the sum from letting one extra frame in, which could reach into the next pulse.
        for (float t = 0.f; t < 1.f - 1e-4f; t += platform::Time::deltaTime()) {
            alien.track.world.StepFrames(1);
            const float hit = Hit();
            EXPECT_TRUE(hit >= 0.f && hit <= 0.5f) << t;
            // Counts only frames that are exactly at 0.5, so the wave has to touch its peak and
            // not merely pass near it.
            peaks += hit == 0.5f;
        }
        EXPECT_EQ(peaks, 1);
        // The skill's own time must stand still when paused and move on when not, though the pulse
        // goes on in both.
        EXPECT_EQ(skill->CurrentSkillTime == usedBefore, paused);
    }
    // The pause is lifted first, since the skill's time would otherwise stand still and the step
    // below could not end the rage.
    VortaGameManager::OnGamePause.Raise(false);
    alien.track.world.StepSeconds(skill->SkillTime);
    EXPECT_FLOAT_EQ(Hit(), 0.1f);
    EXPECT_EQ(Body()->GetColor(RageCharacterSkill::MATERIAL_COLOR_PARAM_NAME),
              (platform::Color{0.f, 0.f, 1.f, 1.f}));
}

TEST_F(RageSkill, CallsOutAndSoundsOnUseAndLoopsItsSoundForTheRage) {
    ASSERT_TRUE(skill && skill->SkillSFX && skill->RageSkillLoopSFX);
    platform::AudioClip roar("Roar", 1.f);
    auto* character = dynamic_cast<VortaGameCharacter*>(alien.character);
    ASSERT_TRUE(character);
    character->SoundFxList = character->gameObject()->AddComponent<VortaCharactersSounds>();
    // The list holds a single clip, so the callout has something to play.
    character->SoundFxList->SkillClips = {&roar};
    alien.track.hero->OnlyEnglishVO = false;
    auto* loop = skill->GetComponent<platform::AudioSource>();
    ASSERT_TRUE(loop);
    // The result is dropped on purpose: Played() counts the sounds since its last call, so this
    // starts the count below from zero.
    alien.Played();

    skill->Use();
    // The callout and the rage's own start sound.
    EXPECT_EQ(alien.Played(), 2);
    // The loop runs on the skill's own audio source and is not one of the two sounds counted
    // above.
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(loop->clip(), skill->RageSkillLoopSFX.Get());
    // A second use while the rage is on is ignored, so it adds no sound.
    skill->Use();
    EXPECT_EQ(alien.Played(), 0);
    skill->UpdateAction(skill->SkillTime);
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(RageSkill, PlaysBothRageEffectsOrNeither) {
    ASSERT_TRUE(skill);
    auto* controller = alien.character->gameObject()
                           ->AddComponent<PlexaRunnerEngine::CharacterParticlesController>();
    // Builds an inactive effect under the alien and enters it in the controller by its id. As it
    // starts inactive, finding it active later shows that the skill switched it on.
    auto effect = [&](const std::string& id) {
        platform::GameObject* object = alien.track.world.Create(id, alien.character->gameObject());
        object->SetActive(false);
        auto* config = object->AddComponent<PlexaRunnerEngine::CharacterParticleConfig>();
        config->Id = id;
        config->Particle = object->AddComponent<platform::ParticleSystem>();
        controller->ParticleConfigs.emplace_back(config);
        return object;
    };
    alien.character->ParticlesController = controller;
    platform::GameObject* start = effect(skill->RageStartParticleName);

    // Without a trail configuration neither plays.
    skill->Use();
    EXPECT_FALSE(start->activeSelf());
    // The first call ends the rage and the second ends the cooldown, so that the next Use() takes
    // effect.
    skill->UpdateAction(skill->SkillTime);
    skill->UpdateAction(skill->FreezeTime);

    platform::GameObject* trail = effect(skill->RageTrailParticleName);
    skill->Use();
    EXPECT_TRUE(start->activeSelf());
    EXPECT_TRUE(trail->activeSelf());
    skill->UpdateAction(skill->SkillTime);
    EXPECT_FALSE(start->activeSelf());
    EXPECT_FALSE(trail->activeSelf());
}

// The extra particles: a template is copied once under its container at the offset, played, and
// destroyed when they stop; a scene instance is only shown, played and stopped.
TEST_F(RageSkill, ExtraParticlesFromATemplateAreMadeOnceAndDestroyedWhenTheyStop) {
    ASSERT_TRUE(skill);
    platform::GameObject* original = alien.track.world.Create("RageSparks");
    original->AddComponent<platform::ParticleSystem>();
    platform::GameObject* container = alien.track.world.Create("Container");
    container->transform()->SetPosition({1.f, 2.f, 3.f});
    skill->Particles = original->GetComponent<platform::ParticleSystem>();
    skill->IsParticlesPrefab = true;
    skill->ParticlesContainer = container->transform();
    skill->ParticlesOffset = {0.f, 1.f, 0.f};
    // Init() makes no copy of a template; the copy waits until the particles are first switched
    // on.
    skill->Init();
    EXPECT_FALSE(skill->ParticlesInstance);

    skill->ActivateRageParticles(true);
    // A reference of the test's own, kept because the skill drops its one when the particles stop.
    // It turns false once the copy is destroyed.
    platform::Ref<platform::ParticleSystem> made = skill->ParticlesInstance;
    ASSERT_TRUE(made && made.Get() != skill->Particles.Get());
    EXPECT_EQ(made->transform()->parent(), container->transform());
    // The container's (1, 2, 3) plus the offset (0, 1, 0) gives (1, 3, 3).
    EXPECT_EQ(made->transform()->position(), platform::Vector3(1.f, 3.f, 3.f));
    EXPECT_TRUE(made->isPlaying());
    // Switching on twice must keep the same copy; a second one would leave the first without an
    // owner.
    skill->ActivateRageParticles(true);
    EXPECT_EQ(skill->ParticlesInstance.Get(), made.Get());

    skill->ActivateRageParticles(false);
    // The skill lets go of the copy at once, while the object itself is checked only after a frame
    // has passed.
    EXPECT_FALSE(skill->ParticlesInstance);
    alien.track.world.StepFrames(1);
    EXPECT_FALSE(made);

    skill->IsParticlesPrefab = false;
    // With a scene instance, Init() takes the given particles themselves as the instance.
    skill->Init();
    ASSERT_EQ(skill->ParticlesInstance.Get(), skill->Particles.Get());
    skill->ActivateRageParticles(true);
    EXPECT_TRUE(skill->Particles->isPlaying());
    skill->ActivateRageParticles(false);
    EXPECT_FALSE(skill->Particles->isPlaying());
    // The scene instance is kept after stopping, so it can be played again without another Init().
    EXPECT_EQ(skill->ParticlesInstance.Get(), skill->Particles.Get());
}

// Without a tintable body, particles controller, audio source or clips the rage still protects.
TEST_F(RageSkill, WorksWithoutItsEffects) {
    ASSERT_TRUE(skill);
    // Removed immediately, so the component is already gone when Use() runs in this same frame.
    platform::Object::DestroyImmediate(skill->GetComponent<platform::AudioSource>());
    skill->SkillSFX = nullptr;
    // Matches neither of the mesh's materials, so no tint is applied and the value stays at 0.1
    // below.
    skill->RageMaterialName = "Other/Shader";
    auto* character = dynamic_cast<VortaGameCharacter*>(alien.character);
    ASSERT_TRUE(character);
    character->SoundFxList = nullptr;
    character->ParticlesController = nullptr;
    alien.Played();
    skill->Use();
    EXPECT_FALSE(Defense().AffectedByEnemies);
    EXPECT_EQ(alien.Played(), 0);
    EXPECT_FLOAT_EQ(Hit(), 0.1f);
    skill->UpdateAction(skill->SkillTime);
    // The rage also has to end normally, with nothing to restore on the missing effects.
    EXPECT_EQ(skill->CurrentState, CharacterSkillState::Freeze);
}

// The rolling alien sets off at its top speed; the speed it had before does not come back.
TEST(RollosaurSkill, SetsOffAtTopSpeed) {
    AlienSkillTrack alien;
    auto* skill = alien.Become<RollosaurCharacterSkill>("Rollosaur");
    ASSERT_TRUE(skill);
    auto* hero = alien.track.hero;
    // Jumping, so that no run start applies its own speed.
    hero->ChangeState(S::Jump);
    // A low speed set by hand, so that both the jump to top speed and a wrongly restored old speed
    // would show.
    hero->Data.CurrentSpeed = 1.f;
    skill->Use();
    EXPECT_FLOAT_EQ(hero->Data.CurrentSpeed, hero->Config->MoveConfig.MaxVelocity);
    EXPECT_FALSE(hero->Config->DefenseConfig.AffectedByEnemies);
    skill->UpdateAction(skill->SkillTime);
    EXPECT_NE(hero->Data.CurrentSpeed, 1.f);
}

}  // namespace
}  // namespace Vorta::testing
