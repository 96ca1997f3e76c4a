#pragma once

#include "PlexaRunnerEngine/hero/ReturnToTrackPlayerState.h"
#include "platform/core/Ref.h"

namespace Vorta {

class VortaEnemyDetector;

// The game's return to the track: gestures act at once, as attacks where an enemy is there.
class VortaReturnToTrackPlayerState : public PlexaRunnerEngine::ReturnToTrackPlayerState {
    PLATFORM_TYPE(VortaReturnToTrackPlayerState, PlexaRunnerEngine::ReturnToTrackPlayerState)

  public:
    platform::Ref<VortaEnemyDetector> EnemyDetector;

    void StartState() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void OnJump() override;
    void OnRoll() override;
};

}  // namespace Vorta
