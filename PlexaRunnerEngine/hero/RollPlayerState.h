#pragma once

#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

class ControllerConfig;

// Rolls the hero under obstacles: his capsule is half as tall for the configured distance,
// covered at his running speed, and gets its configured shape back however the roll ends.
class RollPlayerState : public PlayerState {
    PLATFORM_TYPE(RollPlayerState, PlayerState)

  public:
    // Units per second.
    float RollSpeed = 0.f;
    float MaxRollDistance = 0.f;
    platform::Ref<ControllerConfig> Config;
    float OffsetBeforeNotify = 0.f;
    float CurrentDistance = 0.f;

    void Update() override;
    virtual void SetCharacterController(platform::Vector3 center, float height);
    void OnJump() override;
    void OnRoll() override;
    void OnCollisionActionRun(CollisionData& /*data*/) override {}
    // The roll's own push touches the floor every frame.
    void OnHitFloor(CollisionData& /*data*/) override {}
    void StartActions() override;
    void FinishActions() override;
};

}  // namespace PlexaRunnerEngine
