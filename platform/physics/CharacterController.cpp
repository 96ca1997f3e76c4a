/*
 * Moves an upright capsule through the scene and tells game code what it met. Move has the physics
 * system plan the path, then stores position, velocity and flags, and only then sends hit messages
 * and trigger enters, so handlers see the finished move. WorldGeometry derives the capsule from
 * centre, height, radius and the transform, so the setters of those three refresh the physics
 * index.
 */
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/loop/Time.h"
#include "platform/physics/ComponentMessages.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/physics/PhysicsFields.h"
#include "platform/physics/PhysicsSystem.h"

PLATFORM_REGISTER(platform::CharacterController, "CharacterController") {
    platform::PhysicsFields::Describe(type);
}

namespace platform {

void PhysicsFields::Describe(TypeBuilder<CharacterController>& type) {
    type.Field("center", &CharacterController::center_);
    type.Field("height", &CharacterController::height_);
    type.Field("radius", &CharacterController::radius_);
    type.Field("skinWidth", &CharacterController::skinWidth_);
    type.Field("stepOffset", &CharacterController::stepOffset_);
    type.Field("slopeLimit", &CharacterController::slopeLimit_);
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    PhysicsSystem* system = PhysicsSystem::Current();
    if (!isActiveAndEnabled() || !system) {
        Log::Error("[CharacterController] Move called on inactive controller " + name());
        return CollisionFlags::None;
    }
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Error("[CharacterController] Move with a non-finite motion on " + name());
        return CollisionFlags::None;
    }
    PhysicsSystem::PlannedMove planned = system->PlanMove(*this, motion);
    const Vector3 before = transform()->position();
    transform()->SetPosition(planned.position);
    const float step = Time::deltaTime();
    // Measured from the distance covered, not the one asked for: a motion of 0.1 stopped after
    // 0.05 in a 0.02 step gives 2.5. A zero time step gives zero velocity instead of a division by
    // zero.
    velocity_ = step > 0.f ? (planned.position - before) / step : Vector3(0.f);
    collisionFlags_ = planned.flags;

    // Game code runs from here on: it may move this controller again, switch colliders off or
    // destroy objects, this one included.
    Ref<CharacterController> self(this);
    // The plan is local, so a handler that calls Move again does not disturb this list.
    for (const ControllerColliderHit& hit : planned.hits) {
        if (!self) break;
        SendToComponents(*gameObject(), "OnControllerColliderHit",
                         [&](Component& c) { c.OnControllerColliderHit(hit); });
    }
    // Each trigger is checked again just before its enter, since an earlier message may have
    // disabled or destroyed it or this controller.
    for (const Ref<Collider>& trigger : planned.triggers)
        if (self && isActiveAndEnabled() && trigger && trigger->isActiveAndEnabled())
            system->EnterTrigger(*this, *trigger);
    // The local flags are returned because a handler may have overwritten collisionFlags_ with a
    // further Move, or destroyed this object.
    return planned.flags;
}

void CharacterController::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CharacterController::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CharacterController::SetSkinWidth(float skinWidth) {
    // No ShapeChanged here: WorldGeometry does not use the skin.
    skinWidth_ = skinWidth;
}
void CharacterController::SetStepOffset(float stepOffset) {
    stepOffset_ = stepOffset;
}
void CharacterController::SetSlopeLimit(float slopeLimit) {
    slopeLimit_ = slopeLimit;
}

// Upright whatever the rotation; the transform's scale sizes it.
WorldShape CharacterController::WorldGeometry() const {
    const Vec3d scale = glm::abs(Vec3d(transform()->lossyScale()));
    const Vec3d middle = Vec3d(transform()->position()) + Vec3d(center_) * scale;
    const double radius = std::abs(double(radius_)) * std::max(scale.x, scale.z);
    // Height 2, radius 0.5 and scale (1, 2, 1) give 2 - 0.5 = 1.5 each way from the middle.
    const double reach = std::max(0.0, std::abs(double(height_)) * scale.y * 0.5 - radius);
    return WorldShape::Capsule(middle - Vec3d(0.0, reach, 0.0), middle + Vec3d(0.0, reach, 0.0),
                               radius);
}

}  // namespace platform
