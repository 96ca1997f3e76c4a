#pragma once

#include <string>

#include "game/hero/VortaPlayerState.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The merge: the alien is swapped for the form of the machine it touched, and the form's run
// follows at once. Gestures and contacts do nothing meanwhile.
class VortaMechlinTransformationPlayerState : public VortaPlayerState {
    PLATFORM_TYPE(VortaMechlinTransformationPlayerState, VortaPlayerState)

  public:
    // The form id; the template's value serves when the alien recorded none.
    std::string ObjectToTransform;
    // Left where the merge happened.
    platform::Ref<platform::ParticleSystem> TransformParticle;

    void OnJump() override {}
    void OnRoll() override {}
    void OnTap() override {}
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection /*direction*/) override {}
    // The contact that started the merge is still being handed out when the merge has already
    // handed over to the form's run: it must not hurt the form.
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void OnHitProjectile(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void StartActions() override;
    virtual void TransformMechlinInEnemy();
};

}  // namespace Vorta
