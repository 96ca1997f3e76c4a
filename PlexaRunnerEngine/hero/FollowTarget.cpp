/*
 * Eases a camera towards goals for position, orientation and field of view. The Change methods and
 * RestorePosition only set goals, and Update closes the gap over the following frames. Each of
 * them calls CaptureDefaults first, so the authored goals are saved before anything overwrites
 * them.
 */
#include "PlexaRunnerEngine/hero/FollowTarget.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(PlexaRunnerEngine::FollowTarget, "PlexaRunnerEngine.FollowTarget") {
    using PlexaRunnerEngine::FollowTarget;
    type.Field("Target", &FollowTarget::Target);
    type.Field("Offset", &FollowTarget::Offset);
    type.Field("Rotation", &FollowTarget::Rotation);
    type.Field("FOV", &FollowTarget::FOV);
    type.Field("FollowSpeed", &FollowTarget::FollowSpeed);
    type.Field("RotationFactor", &FollowTarget::RotationFactor);
    type.Field("FOVFactor", &FollowTarget::FOVFactor);
    type.Field("CancelLerp", &FollowTarget::CancelLerp);
}

namespace PlexaRunnerEngine {

void FollowTarget::Start() {
    Camera = GetComponent<platform::Camera>();
    CaptureDefaults();
}

void FollowTarget::Update() {
    const float dt = platform::Time::deltaTime();
    auto* self = transform();
    // From 60 towards 80 with FOVFactor 5 and a frame of 0.02 s the share is 0.1, giving 62. A
    // factor of 0 holds the view as it is.
    if (Camera)
        Camera->SetFieldOfView(platform::Mathf::Lerp(Camera->fieldOfView(), FOV, dt * FOVFactor));
    if (Target && !CancelLerp)
        self->SetPosition(platform::Lerp(self->position(), Target->transform()->position() + Offset,
                                         dt * FollowSpeed));
    self->SetRotation(
        platform::Slerp(self->rotation(), platform::Euler(Rotation), dt * RotationFactor));
}

void FollowTarget::ChangeCameraOffset(platform::Vector3 offset, bool additive) {
    CaptureDefaults();
    // Additive builds on the current goal, not on the default: adding 1 twice moves the goal by 2.
    Offset = additive ? Offset + offset : offset;
}

void FollowTarget::ChangeCameraRotation(platform::Vector3 rotation, float rotationFactor) {
    CaptureDefaults();
    Rotation = rotation;
    RotationFactor = rotationFactor;
}

void FollowTarget::ChangeCameraFOV(float newFOV, float factor) {
    CaptureDefaults();
    FOV = newFOV;
    FOVFactor = factor;
}

void FollowTarget::RestorePosition() {
    CaptureDefaults();
    // RotationFactor and FOVFactor are not restored, so the way back runs at the rates last set.
    Offset = DefaultOffset;
    Rotation = DefaultRotation;
    FOV = DefaultFOV;
}

void FollowTarget::CaptureDefaults() {
    // Without this guard a later call would save a changed goal as the default.
    if (defaultsCaptured_) return;
    defaultsCaptured_ = true;
    DefaultOffset = Offset;
    DefaultRotation = Rotation;
    DefaultFOV = FOV;
}

}  // namespace PlexaRunnerEngine
