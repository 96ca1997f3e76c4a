#pragma once

#include "game/hero/VortaPlayerState.h"

namespace Vorta {

// The rolling alien's leap at its gate: the hero is placed higher every frame, through
// whatever stands above him, up to the set height, and then falls. Gestures and contacts with
// the floor or track objects do nothing meanwhile.
class VortaSuperJumpPlayerState : public VortaPlayerState {
    PLATFORM_TYPE(VortaSuperJumpPlayerState, VortaPlayerState)

  public:
    // Above the start, in world units.
    float JumpHeight = 0.f;
    // Rise per second.
    float Speed = 0.f;
    // The hero's y at the start.
    float ActualHeight = 0.f;

    static constexpr float FORWARD_PER_FRAME = 0.1f;

    void Update() override;
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection /*direction*/) override {}
    void OnJump() override {}
    void OnRoll() override {}
    void OnTap() override {}
    void OnHitFloor(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void OnHitModuleObject(PlexaRunnerEngine::CollisionData& /*data*/) override {}
    void StartActions() override;
    void FinishState() override { VortaPlayerState::FinishState(); }
};

}  // namespace Vorta
