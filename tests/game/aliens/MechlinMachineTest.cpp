/*
 * Covers the machines the merging alien can merge with, whose colour and indicator show whether a
 * merge is possible. A machine sets its look from the current character and skill when it is
 * enabled, and afterwards follows events for the skill and for transformations. Those events are
 * static and reach all subscribed machines, so several tests put enabled and disabled machines
 * side by side. Other tests check the packaged data: the alien's bodies and the skill named by
 * each of its levels.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "PlexaRunnerEngine/data/DefenseConfig.h"
#include "game/aliens/AlienSkillTrack.h"
#include "game/aliens/MechlinCharacterSkill.h"
#include "game/aliens/MechlinGameCharacter.h"
#include "game/aliens/TransformationManager.h"
#include "game/aliens/VortaMechlinTransformableObject.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Vorta::testing {
namespace {

using PlexaRunnerEngine::CharacterSkillState;
using S = VortaPlayerStateEnum;

// The two colours differ in every channel but alpha, so a reading shows clearly which one was
// applied.
const platform::Color kMerge{0.f, 1.f, 1.f, 1.f};
const platform::Color kBase{1.f, 0.5f, 0.f, 1.f};

// The packaged hero as the merging alien with its skill, and machines standing on the track.
class MechlinMachines : public ::testing::Test {
  protected:
    MechlinMachines() { skill = alien.Become<MechlinCharacterSkill>("Mechlin"); }

    // A machine with a mesh, a skinned mesh and an indicator, enabled once it is set up. The
    // indicator is enabled before the machine, as on the packaged machines.
    VortaMechlinTransformableObject* Machine(bool enable = true) {
        platform::GameObject* object = alien.track.world.Create("Machine");
        // Kept inactive while it is built: the machine takes its look on being enabled and needs
        // its meshes, colours and indicator by then.
        object->SetActive(false);
        auto* indicator = object->AddComponent<platform::ParticleSystem>();
        // With this off, a playing indicator is the machine's doing and not the particle system's
        // own start.
        indicator->main().playOnAwake = false;
        auto* machine = object->AddComponent<VortaMechlinTransformableObject>();
        machine->IndicatorParticle = indicator;
        machine->MechlinTransformationId = "MechlinTruck";
        machine->MaterialColor = kMerge;
        machine->BaseColor = kBase;
        machine->ObjectMesh = object->AddComponent<platform::MeshRenderer>();
        // Machines share this one material, yet a test expects two of them to show different
        // colours at once. A colour change must therefore land on the renderer's own material.
        machine->ObjectMesh->SetSharedMaterial(&paint);
        machine->ObjectSkinnedMesh =
            alien.track.world.Create("Body", object)->AddComponent<platform::SkinnedMeshRenderer>();
        machine->ObjectSkinnedMesh->SetSharedMaterials({&paint, &paint});
        if (enable) object->SetActive(true);
        return machine;
    }
    static platform::Color MeshColour(VortaMechlinTransformableObject* machine) {
        return machine->ObjectMesh->material()->GetColor(
            VortaMechlinTransformableObject::MATERIAL_VALUE_NAME);
    }
    static platform::Color SkinColour(VortaMechlinTransformableObject* machine) {
        return machine->ObjectSkinnedMesh->materials()[0]->GetColor(
            VortaMechlinTransformableObject::MATERIAL_VALUE_NAME);
    }
    static bool Lit(VortaMechlinTransformableObject* machine) {
        return machine->IndicatorParticle->isPlaying();
    }
    // Another packaged alien takes over as the current character.
    void BecomeOther() {
        // The component handed over belongs to the loaded template, not to a copy made here.
        platform::GameObject* model = platform::Resources::LoadTemplate(
            std::string(PlexaRunnerEngine::GameCharacter::RES_PATH) + "Quadrox");
        alien.track.hero->ChangeCharacter(model->GetComponent<PlexaRunnerEngine::GameCharacter>());
    }
    PlexaRunnerEngine::DefenseConfig& Defense() { return alien.track.hero->Config->DefenseConfig; }

    // Declared before the track: members are destroyed in reverse order, so the material outlives
    // the renderers that point to it.
    platform::Material paint{"Mobile/Diffuse"};
    AlienSkillTrack alien;
    MechlinCharacterSkill* skill = nullptr;
};

TEST_F(MechlinMachines, TheLandedModelIsTheMergingAlienWithItsSkill) {
    ASSERT_TRUE(skill);
    auto* mechlin = dynamic_cast<MechlinGameCharacter*>(alien.character);
    ASSERT_TRUE(mechlin);
    EXPECT_TRUE(mechlin->LiquidForm && mechlin->HumanForm && mechlin->TransformParticle);
    EXPECT_FALSE(mechlin->LiquidForm->activeSelf());
    EXPECT_TRUE(mechlin->HumanForm->activeSelf());
}

TEST_F(MechlinMachines, EachLevelOfTheAlienNamesAMergingSkillThatLastsNoShorterThanTheLast) {
    const auto& data = PlexaRunnerEngine::CharacterManager::Instance()->CharactersData;
    ASSERT_TRUE(data);
    const auto record = data->Characters.Find("Mechlin");
    ASSERT_TRUE(record && record->Levels && !record->Levels->empty());
    // Starting from zero, equal times pass as well: 5, 5, 7 would be accepted and 5, 4 would not.
    float last = 0.f;
    for (const auto& level : *record->Levels) {
        SCOPED_TRACE(level->SkillId);
        // Loading by the skill's type makes a level that names another kind of skill fail the null
        // check.
        const auto* levelSkill = platform::Resources::Load<MechlinCharacterSkill>(
            std::string(PlexaRunnerEngine::CharacterManager::SKILL_PATH) + level->SkillId);
        ASSERT_NE(levelSkill, nullptr);
        EXPECT_GE(levelSkill->SkillTime, last);
        last = levelSkill->SkillTime;
    }
}

TEST_F(MechlinMachines, AnEnabledMachineTakesItsLookFromTheCurrentCharacter) {
    ASSERT_TRUE(skill);
    struct Case {
        const char* name;
        bool other, skillInUse;
        platform::Color colour;
        bool lit;
    };
    // The case with another alien must stay last, because the change of character is not undone
    // within the loop.
    const Case cases[] = {
        {"the alien using its skill", false, true, kMerge, true},
        {"the alien without its skill", false, false, kMerge, false},
        {"another alien", true, false, kBase, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.other) BecomeOther();
        // The state is set directly instead of calling Use, so the machine has to read it when
        // enabled rather than hear of it by event.
        if (c.skillInUse && skill) skill->CurrentState = CharacterSkillState::Using;
        auto* machine = Machine();
        EXPECT_EQ(MeshColour(machine), c.colour);
        EXPECT_EQ(SkinColour(machine), c.colour);
        EXPECT_EQ(Lit(machine), c.lit);
        // Put back so that the next case does not start with the skill in use.
        if (skill) skill->CurrentState = CharacterSkillState::Ready;
        platform::Object::DestroyImmediate(machine->gameObject());
    }
}

TEST_F(MechlinMachines, TheSkillLightsEveryEnabledMachineAndOnlyTheCollidedObjectsFlagChanges) {
    ASSERT_TRUE(skill);
    auto* first = Machine();
    auto* second = Machine();
    // Set up but never enabled, so the skill's event must not light it.
    auto* stored = Machine(false);
    // Known starting values: whatever still reads true or 1.25 later was left alone by the skill.
    Defense() = {true, true, true, false, 1.25f};
    skill->Use();
    EXPECT_TRUE(Lit(first));
    EXPECT_TRUE(Lit(second));
    EXPECT_FALSE(Lit(stored));
    EXPECT_TRUE(Defense().DestroyCollidedObject);
    // Unlike the other rages, the hero still gets hurt.
    EXPECT_TRUE(Defense().AffectedByEnemies);
    EXPECT_TRUE(Defense().AffectedByObstacles);
    EXPECT_TRUE(Defense().AffectedByProjectiles);
    EXPECT_EQ(alien.track.CurrentId(), S::Run);

    // The extra 0.1 takes the world safely past the end of the use.
    alien.track.world.StepSeconds(skill->SkillTime + 0.1f);
    ASSERT_EQ(skill->CurrentState, CharacterSkillState::Freeze);
    EXPECT_FALSE(Defense().DestroyCollidedObject);
    EXPECT_TRUE(Defense().AffectedByEnemies);
    EXPECT_FLOAT_EQ(Defense().DefendingTime, 1.25f);
    // The indicators stay lit after the skill.
    EXPECT_TRUE(Lit(first));
    EXPECT_TRUE(Lit(second));
}

TEST_F(MechlinMachines, FollowsTheTransformationEventsOnlyWhileEnabled) {
    ASSERT_TRUE(skill);
    auto* machine = Machine();
    auto* disabled = Machine();
    // Switched off after it was enabled, so it keeps the merge colour it took then and should
    // ignore all later events.
    disabled->SetEnabled(false);
    MechlinCharacterSkill::OnMechlinSkillActivated.Raise();
    EXPECT_TRUE(Lit(machine));
    EXPECT_FALSE(Lit(disabled));

    // The alien again: coloured, the indicator left as it is.
    machine->ChangeMaterialValue(kBase);
    TransformationManager::OnTransformed.Raise(alien.character);
    EXPECT_EQ(MeshColour(machine), kMerge);
    EXPECT_TRUE(Lit(machine));
    EXPECT_EQ(MeshColour(disabled), kMerge);

    TransformationManager::OnTransformationEnds.Raise(alien.character);
    EXPECT_EQ(MeshColour(machine), kBase);
    EXPECT_FALSE(Lit(machine));
    // This is the telling check for the disabled machine: the enabled one has just gone back to
    // its base colour, while this one has not.
    EXPECT_EQ(MeshColour(disabled), kMerge);

    // Lights the indicator again, so that its going out with the other alien can be seen.
    MechlinCharacterSkill::OnMechlinSkillActivated.Raise();
    BecomeOther();
    TransformationManager::OnTransformed.Raise(alien.track.hero->CurrentCharacter.Get());
    EXPECT_EQ(MeshColour(machine), kBase);
    EXPECT_FALSE(Lit(machine));
}

TEST_F(MechlinMachines, AMachineWithoutMeshesOrIndicatorOnlyGoesWhenMerged) {
    // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
    platform::Ref<platform::GameObject> object = alien.track.world.Create("Bare");
    auto* machine = object->AddComponent<VortaMechlinTransformableObject>();
    MechlinCharacterSkill::OnMechlinSkillActivated.Raise();
    // Null characters are raised on purpose: the machine has neither meshes nor indicator to
    // update and must cope with both.
    TransformationManager::OnTransformationEnds.Raise(nullptr);
    TransformationManager::OnTransformed.Raise(nullptr);
    machine->AffectedByMechlin();
    EXPECT_TRUE(object);
    // Removal is deferred: the object is still there right after the merge and gone one frame
    // later.
    alien.track.world.StepFrames(1);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace Vorta::testing
