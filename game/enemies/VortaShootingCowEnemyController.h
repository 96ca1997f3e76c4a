#pragma once

#include "game/enemies/VortaShootingEnemyController.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

namespace Vorta {

// The shooting cow: its first touch bursts an effect; a cow nearly spent is never pushed back,
// and a hero's shot takes two of its health without passing on to its state.
class VortaShootingCowEnemyController : public VortaShootingEnemyController {
    PLATFORM_TYPE(VortaShootingCowEnemyController, VortaShootingEnemyController)

  public:
    platform::Ref<platform::ParticleSystem> FirstTouchDestructionParticle;

    void GetHurt(int attack, bool applyPushIfPossible) override;
    void ShootCollided() override;
    void PlayParticle(platform::ParticleSystem* particle);
};

}  // namespace Vorta
