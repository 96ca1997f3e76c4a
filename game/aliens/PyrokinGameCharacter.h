#pragma once

#include "game/aliens/VortaGameCharacter.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The fire alien: its hands burn on the side it strikes, and both flare on a double jump.
class PyrokinGameCharacter : public VortaGameCharacter {
    PLATFORM_TYPE(PyrokinGameCharacter, VortaGameCharacter)

  public:
    platform::Ref<platform::ParticleSystem> LeftHandParticle;
    platform::Ref<platform::ParticleSystem> RightHandParticle;
    platform::Ref<platform::ParticleSystem> DropAttackParticle;
    platform::Ref<platform::ParticleSystem> LeftHandDoubleJump;
    platform::Ref<platform::ParticleSystem> RightHandDoubleJump;

    // A strike to the right burns the left hand and the reverse; straight ahead or down, the
    // drop effect.
    void ActivateAttackEffects(PlexaRunnerEngine::ChangeLaneDirection direction,
                               bool activate) override;
    // Put out, the flames stay behind with the hero rather than with this model.
    void ActivateDoubleJumpEffects(bool activate) override;
    void ActivateRightHand(bool activate);
    void ActivateLeftHand(bool activate);
    void ActivateDropEffect(bool activate);
};

}  // namespace Vorta
