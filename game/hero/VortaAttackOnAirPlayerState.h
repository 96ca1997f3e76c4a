#pragma once

#include "PlexaRunnerEngine/hero/JumpPlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The bounce after a jump attack's kill: a lowered jump that is deaf to hurting contacts and
// chains the side attacks within reach and the up attack.
class VortaAttackOnAirPlayerState : public PlexaRunnerEngine::JumpPlayerState {
    PLATFORM_TYPE(VortaAttackOnAirPlayerState, PlexaRunnerEngine::JumpPlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void ConfigJump() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override;
    void OnRoll() override {}
    void OnCollisionActionHurt(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void StartActions() override;
};

}  // namespace Vorta
