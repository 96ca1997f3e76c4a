#pragma once

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// Moves the camera as the hero passes: a new offset, rotation and field of view, or back to
// its defaults; with CanJump false the camera holds a height worked out from the trigger's box.
class ChangeCameraPositionTriggerModuleObject : public PlexaRunnerEngine::TriggerModuleObject {
    PLATFORM_TYPE(ChangeCameraPositionTriggerModuleObject, PlexaRunnerEngine::TriggerModuleObject)

  public:
    platform::Vector3 CameraOffset{0.f};
    // Euler degrees.
    platform::Vector3 Rotation{0.f};
    // 0 or below: the camera's own field of view, worked out at the first launch and kept.
    float FOV = -1.f;
    bool ResetDefaults = false;
    bool CanJump = true;
    float TriggerYOffset = 0.f;

    void LaunchTrigger() override;
};

}  // namespace Vorta
