#pragma once

#include <vector>

#include "PlexaRunnerEngine/hero/RunPlayerState.h"

namespace PlexaRunnerEngine {
class DestructibleObject;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// The flyer's jump once it is up: it keeps the height it reached and flies on, settling into
// its lane, until the ground below calls it down (a floor or ramp hole trigger just below, or
// nothing at all within reach) or it can no longer fly; then it falls. Swipes attack, change
// lane, double-jump and drop.
class VortaFlyJumpPlayerState : public PlexaRunnerEngine::RunPlayerState {
    PLATFORM_TYPE(VortaFlyJumpPlayerState, PlexaRunnerEngine::RunPlayerState)

  public:
    // Not read by this state.
    float OffsetToNotifyDie = 0.1f;
    // With nothing at all this far below, it comes down.
    float TopHeightToGoDown = 7.f;
    // A floor or ramp hole trigger this close below brings it down.
    float MinHeightToGoDown = 2.f;

    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void StartActions() override;
    void FixedUpdate() override;
    void Update() override;
    virtual bool CanBreakBoxesBySide(
        const std::vector<PlexaRunnerEngine::DestructibleObject*>& objects);
    // The ground below calls the flyer down.
    virtual bool MustFallChecker();
};

}  // namespace Vorta
