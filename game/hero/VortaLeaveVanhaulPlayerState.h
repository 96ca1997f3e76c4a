#pragma once

#include <memory>

#include "game/hero/VortaPlayerState.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {
class LevelData;
}

namespace Vorta {

class Vanhaul;

// The hero waits at the camper, deaf to gestures, until the level's first modules are in
// place, then turns to the running direction and runs.
class VortaLeaveVanhaulPlayerState : public VortaPlayerState {
    PLATFORM_TYPE(VortaLeaveVanhaulPlayerState, VortaPlayerState)

  public:
    static constexpr float TURN_RATE = 10.f;
    static constexpr float FACING_WITHIN = 5.f;

    // Euler angles, degrees.
    platform::Vector3 RotationToRun{0.f};
    platform::Ref<Vorta::Vanhaul> Vanhaul;
    bool IsTurningToLookAtDoor = false;

    void OnJump() override {}
    void OnRoll() override {}
    void OnTap() override {}
    void OnChangeLane(PlexaRunnerEngine::ChangeLaneDirection /*direction*/) override {}
    void StartActions() override;
    // The human form takes the level's tint as he leaves the camper's light.
    void FinishActions() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    virtual void HandleOnLevelInitFinished(std::shared_ptr<PlexaRunnerEngine::LevelData> levelData);
    virtual void TurnToLookAtDoor() { IsTurningToLookAtDoor = true; }
};

}  // namespace Vorta
