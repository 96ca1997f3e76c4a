/*
 * Adds a held height and a ceiling on top of the base class's follow. The base moves the camera
 * first, and the two corrections then ease it from wherever that left it.
 */
#include "game/track/VortaFollowTarget.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(Vorta::VortaFollowTarget, "Vorta.VortaFollowTarget") {
    using Vorta::VortaFollowTarget;
    type.Field("MaxHeightToFollow", &VortaFollowTarget::MaxHeightToFollow);
    type.Field("MoveCamera", &VortaFollowTarget::MoveCamera);
    type.Field("HoldCamera", &VortaFollowTarget::HoldCamera);
}

namespace Vorta {

namespace {

constexpr float kRestoreRotationFactor = 3.f;
constexpr float kRestoreFOVFactor = 0.5f;

}  // namespace

void VortaFollowTarget::Update() {
    FollowTarget::Update();
    if (!MoveCamera) EaseTowardsHeight(HoldCamera);
    CheckIfMaxHeightReached();
}

// Resets offset, rotation and field of view, but leaves MoveCamera and HoldCamera as they are, so
// a held height stays held.
void VortaFollowTarget::RestorePosition() {
    ChangeCameraOffset(DefaultOffset, false);
    ChangeCameraRotation(DefaultRotation, kRestoreRotationFactor);
    ChangeCameraFOV(DefaultFOV, kRestoreFOVFactor);
}

void VortaFollowTarget::CheckIfMaxHeightReached() {
    // The ceiling pulls by easing, not by a hard clamp.
    if (transform()->position().y >= MaxHeightToFollow) EaseTowardsHeight(MaxHeightToFollow);
}

void VortaFollowTarget::OnMoveCamera(bool move, float yPos) {
    CancelPositionLerp(!move);
    HoldCamera = yPos;
    MoveCamera = move;
}

void VortaFollowTarget::EaseTowardsHeight(float height) {
    if (!Target) return;
    const platform::Vector3 target = Target->transform()->position();
    platform::Transform* self = transform();
    // Covers a fraction of the remaining way each frame: with a frame of 0.02 s and a FollowSpeed
    // of 5 it is a tenth, so a height of 10 heading for 20 becomes 11.
    self->SetPosition(platform::Lerp(self->position(),
                                     {target.x + Offset.x, height, target.z + Offset.z},
                                     platform::Time::deltaTime() * FollowSpeed));
}

}  // namespace Vorta
