#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// A machine the merging alien can turn into: it names the form, takes its merge colour and,
// while the alien's skill is in use, shows an indicator; for every other character it is plain.
class VortaMechlinTransformableObject : public platform::Behaviour {
    PLATFORM_TYPE(VortaMechlinTransformableObject, platform::Behaviour)

  public:
    static constexpr const char* MATERIAL_VALUE_NAME = "_Color_mrg";

    // The form's model id.
    std::string MechlinTransformationId;
    platform::Ref<platform::ParticleSystem> IndicatorParticle;
    platform::Ref<platform::MeshRenderer> ObjectMesh;
    platform::Ref<platform::SkinnedMeshRenderer> ObjectSkinnedMesh;
    // While the merging alien is the current character.
    platform::Color MaterialColor{1.f, 1.f, 1.f, 1.f};
    platform::Color BaseColor{1.f, 1.f, 1.f, 1.f};

    void OnEnable() override;
    void OnDisable() override;
    // The alien merged with it: the machine goes.
    virtual void AffectedByMechlin();
    // Colour and indicator for the current character.
    virtual void CheckIfMechlinForm();
    void ChangeMaterialValue(platform::Color color);

  private:
    void HandleTransformationEnds(PlexaRunnerEngine::GameCharacter* character);
    void HandleTransformed(PlexaRunnerEngine::GameCharacter* character);
    void HandleSkillActivated();
    void ShowIndicator(bool show);
    // The hero's current character is the merging alien itself.
    static PlexaRunnerEngine::GameCharacter* CurrentMechlin();
};

}  // namespace Vorta
