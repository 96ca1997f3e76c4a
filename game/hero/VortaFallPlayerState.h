#pragma once

#include "PlexaRunnerEngine/hero/FallPlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's fall: attacks on enemies above, below and beside, the skill tap, and a swipe up
// without a double jump left queues a jump for when the fall's time is up.
class VortaFallPlayerState : public PlexaRunnerEngine::FallPlayerState {
    PLATFORM_TYPE(VortaFallPlayerState, PlexaRunnerEngine::FallPlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void StartActions() override;
};

}  // namespace Vorta
