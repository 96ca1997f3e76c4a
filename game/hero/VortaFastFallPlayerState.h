#pragma once

#include "PlexaRunnerEngine/hero/FastFallPlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's fast fall: a character with the jump attack and the double jump may still jump
// or attack upwards, and enemies below or beside can be attacked.
class VortaFastFallPlayerState : public PlexaRunnerEngine::FastFallPlayerState {
    PLATFORM_TYPE(VortaFastFallPlayerState, PlexaRunnerEngine::FastFallPlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void StartActions() override;
};

}  // namespace Vorta
