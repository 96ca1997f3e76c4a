#pragma once

#include "PlexaRunnerEngine/hero/FallChangeLanePlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's fall into the next lane: with the character's attacks, enemies above, below and
// beside are attacked from the air; other swipes are queued.
class VortaFallChangeLanePlayerState : public PlexaRunnerEngine::FallChangeLanePlayerState {
    PLATFORM_TYPE(VortaFallChangeLanePlayerState, PlexaRunnerEngine::FallChangeLanePlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override;
    void OnRoll() override;
    void OnTap() override {}
    void StartActions() override;
};

}  // namespace Vorta
