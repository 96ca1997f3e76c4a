#pragma once

#include "PlexaRunnerEngine/hero/AttackFromAbovePlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's bounce off a stomped enemy: from the air it chains the attacks on enemies above,
// below and beside, and a skill tap waits for the bounce to end.
class VortaAttackFromAbovePlayerState : public PlexaRunnerEngine::AttackFromAbovePlayerState {
    PLATFORM_TYPE(VortaAttackFromAbovePlayerState, PlexaRunnerEngine::AttackFromAbovePlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void StartActions() override;
};

}  // namespace Vorta
