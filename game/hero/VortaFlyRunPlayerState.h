#pragma once

#include <vector>

#include "PlexaRunnerEngine/hero/RunPlayerState.h"

namespace PlexaRunnerEngine {
class DestructibleObject;
}  // namespace PlexaRunnerEngine

namespace Vorta {

// The flyer's run: it skims over the ground, holds its height over a hole trigger however long
// the hole lasts and falls once it has been off the ground elsewhere long enough; swipes and
// taps attack, change lane, jump, roll and use the skill like the run. The shadow and the
// running-steps effect show only while it lasts; the effect stops while the game is paused.
class VortaFlyRunPlayerState : public PlexaRunnerEngine::RunPlayerState {
    PLATFORM_TYPE(VortaFlyRunPlayerState, PlexaRunnerEngine::RunPlayerState)

  public:
    // Per frame, not per second; none over a hole.
    float VerticalMovement = -0.05f;
    // Seconds off the ground, not over a hole, after which it falls.
    float OffsetToNotifyDie = 0.1f;

    void OnJump() override;
    void OnRoll() override;
    void OnTap() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection direction) override;
    void PauseState(bool pause) override;
    void StartActions() override;
    void FinishActions() override;
    void FixedUpdate() override;
    void Update() override;
    virtual bool CanBreakBoxesBySide(
        const std::vector<PlexaRunnerEngine::DestructibleObject*>& objects);
    // The track object below nearest to this state's object is a hole trigger.
    virtual bool HoleBehindChecker();
};

}  // namespace Vorta
