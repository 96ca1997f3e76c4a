/*
 * Describes a box collider's fields and turns its local centre and size into a world shape; both
 * setters store first, then report the change.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsFields.h"

PLATFORM_REGISTER(platform::BoxCollider, "BoxCollider") {
    platform::PhysicsFields::Describe(type);
}

namespace platform {

void PhysicsFields::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field("center", &BoxCollider::center_);
    type.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = size;
    ShapeChanged();
}

WorldShape BoxCollider::WorldGeometry() const {
    // The transform is read on each call. A negative size acts like a positive one: -2 at scale 1
    // gives a half size of 1.
    const ShapeFrame frame(transform()->localToWorldMatrix());
    return WorldShape::Box(frame.Point(center_), frame.axes,
                           glm::abs(Vec3d(size_)) * frame.scale * 0.5);
}

}  // namespace platform
