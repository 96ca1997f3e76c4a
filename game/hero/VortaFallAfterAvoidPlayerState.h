#pragma once

#include "PlexaRunnerEngine/hero/FallPlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The fall that ends an avoid hop: lane changes and a jump wait for its end, the up and drop
// attacks and the skill tap act at once.
class VortaFallAfterAvoidPlayerState : public PlexaRunnerEngine::FallPlayerState {
    PLATFORM_TYPE(VortaFallAfterAvoidPlayerState, PlexaRunnerEngine::FallPlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void StartActions() override;
};

}  // namespace Vorta
