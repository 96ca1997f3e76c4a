#pragma once

#include "PlexaRunnerEngine/hero/WallRunFallPlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's fall off the wall: a swipe up double-jumps or attacks above, down drops or attacks
// below, sideways is queued (a blocked side ends the fall in the run), a tap uses the skill. On
// arrival a queued lane change may become a side attack; anything else runs.
class VortaWallRunFallPlayerState : public PlexaRunnerEngine::WallRunFallPlayerState {
    PLATFORM_TYPE(VortaWallRunFallPlayerState, PlexaRunnerEngine::WallRunFallPlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void ApplyTransitionOnFinish() override;
    void StartActions() override;
    virtual void ChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction);
};

}  // namespace Vorta
