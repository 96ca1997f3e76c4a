#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/render/Camera.h"

namespace PlexaRunnerEngine {

// Keeps the camera behind the hero: every frame it eases the camera's position towards the
// target plus an offset, its orientation towards Euler angles and its field of view towards a
// goal, each covering the share frame time x rate of the remaining distance.
class FollowTarget : public platform::Behaviour {
    PLATFORM_TYPE(FollowTarget, platform::Behaviour)

  public:
    platform::Ref<platform::GameObject> Target;
    platform::Vector3 Offset{0.f};
    // Euler degrees.
    platform::Vector3 Rotation{0.f};
    float FOV = 60.f;
    float FollowSpeed = 0.f;
    platform::Vector3 DefaultOffset{0.f};
    platform::Vector3 DefaultRotation{0.f};
    float DefaultFOV = 0.f;
    platform::Ref<platform::Camera> Camera;
    float RotationFactor = 10.f;
    float FOVFactor = 0.f;
    // While set the position stands still; orientation and field of view still ease.
    bool CancelLerp = false;

    void Start() override;
    void Update() override;
    virtual void ChangeCameraOffset(platform::Vector3 offset, bool additive);
    virtual void ChangeCameraRotation(platform::Vector3 rotation, float rotationFactor);
    virtual void ChangeCameraFOV(float newFOV, float factor);
    virtual void RestorePosition();
    virtual void CancelPositionLerp(bool cancel) { CancelLerp = cancel; }

  private:
    // Keeps the authored goals as the defaults, once: at the first frame, or before that at the
    // first change of a goal, since a follow that starts switched off may be restored early.
    void CaptureDefaults();

    bool defaultsCaptured_ = false;
};

}  // namespace PlexaRunnerEngine
