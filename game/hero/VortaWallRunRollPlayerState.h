#pragma once

#include "PlexaRunnerEngine/hero/WallRunRollPlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's roll off the wall: a swipe to the other side than the roll's leads off at once,
// one to the same side is queued; on arrival a queued move may become an attack on an enemy
// above, ahead or beside.
class VortaWallRunRollPlayerState : public PlexaRunnerEngine::WallRunRollPlayerState {
    PLATFORM_TYPE(VortaWallRunRollPlayerState, PlexaRunnerEngine::WallRunRollPlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void ApplyTransitionOnFinish() override;
    void StartActions() override;
    virtual void ChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction);
};

}  // namespace Vorta
