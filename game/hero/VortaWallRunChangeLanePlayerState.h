#pragma once

#include "PlexaRunnerEngine/hero/WallRunChangeLanePlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's crossing to the opposite wall: a swipe towards a blocked side is ignored, one to
// the other side than the crossing's leads off at once, one to the same side is queued; on
// arrival a queued move may become an attack, and anything else falls.
class VortaWallRunChangeLanePlayerState : public PlexaRunnerEngine::WallRunChangeLanePlayerState {
    PLATFORM_TYPE(VortaWallRunChangeLanePlayerState,
                  PlexaRunnerEngine::WallRunChangeLanePlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void ApplyTransitionOnFinish() override;
    void StartActions() override;
    // The first trigger at once: the crossing is short.
    void SetAnimationTrigger() override;
    virtual void ChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction);
};

}  // namespace Vorta
