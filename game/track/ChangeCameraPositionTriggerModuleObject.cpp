/*
 * Needs a main camera carrying a VortaFollowTarget; otherwise the launch changes nothing. The jump
 * setting and height are handed over first, in both modes, after which the follow either restores
 * its defaults or takes the new offset, rotation and field of view.
 */
#include "game/track/ChangeCameraPositionTriggerModuleObject.h"

#include "game/track/VortaFollowTarget.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

PLATFORM_REGISTER(Vorta::ChangeCameraPositionTriggerModuleObject,
                  "Vorta.ChangeCameraPositionTriggerModuleObject") {
    using Vorta::ChangeCameraPositionTriggerModuleObject;
    type.Field("CameraOffset", &ChangeCameraPositionTriggerModuleObject::CameraOffset);
    type.Field("Rotation", &ChangeCameraPositionTriggerModuleObject::Rotation);
    type.Field("FOV", &ChangeCameraPositionTriggerModuleObject::FOV);
    type.Field("ResetDefaults", &ChangeCameraPositionTriggerModuleObject::ResetDefaults);
    type.Field("CanJump", &ChangeCameraPositionTriggerModuleObject::CanJump);
    type.Field("TriggerYOffset", &ChangeCameraPositionTriggerModuleObject::TriggerYOffset);
}

namespace Vorta {

namespace {

constexpr float kFallbackFOV = 60.f;
constexpr float kRotationFactor = 3.f;
constexpr float kFOVFactor = 0.5f;

}  // namespace

void ChangeCameraPositionTriggerModuleObject::LaunchTrigger() {
    platform::Camera* camera = platform::Camera::main();
    auto* follow = camera ? camera->gameObject()->GetComponent<VortaFollowTarget>() : nullptr;
    if (!follow) return;
    auto* box = gameObject()->GetComponent<platform::BoxCollider>();
    const float boxHeight = box ? box->size().y : 0.f;
    // The trigger's y and the box height are added and halved, then the offset goes on top: y 4,
    // height 2 and offset 1 give 1 + 6 * 0.5 = 4. Without a box the height counts as 0.
    follow->OnMoveCamera(CanJump, TriggerYOffset + (transform()->position().y + boxHeight) * 0.5f);
    if (ResetDefaults) {
        follow->RestorePosition();
        return;
    }
    // An FOV of -1 with the follow at 55 becomes 55; if the follow has 0 or less, 60 is used.
    if (FOV <= 0.f) FOV = follow->FOV > 0.f ? follow->FOV : kFallbackFOV;
    follow->ChangeCameraOffset(CameraOffset, false);
    follow->ChangeCameraRotation(Rotation, kRotationFactor);
    follow->ChangeCameraFOV(FOV, kFOVFactor);
}

}  // namespace Vorta
