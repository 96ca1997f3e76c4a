#pragma once

#include "game/hero/VortaAttackFromAbovePlayerState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The hop over or past an enemy the character avoids: a bounce of half the time that nothing
// it touches can stop; only its time or a gesture ends it.
class VortaAvoidPlayerState : public VortaAttackFromAbovePlayerState {
    PLATFORM_TYPE(VortaAvoidPlayerState, VortaAttackFromAbovePlayerState)

  public:
    // Template, cloned under the hero at the start of the hop.
    platform::Ref<platform::GameObject> HitParticle;

    void ConfigJump() override;
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void OnCollisionActionHurt(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void OnHitProjectile(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void OnHitFloor(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    int GetIndexAnimationTrigger() override;
    void StartActions() override;
};

}  // namespace Vorta
