/*
 * Places a sphere in the world from its local centre and radius. Both setters report the change
 * through ShapeChanged, while WorldGeometry works the shape out afresh from the current transform.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/physics/PhysicsFields.h"

PLATFORM_REGISTER(platform::SphereCollider, "SphereCollider") {
    platform::PhysicsFields::Describe(type);
}

namespace platform {

void PhysicsFields::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field("center", &SphereCollider::center_);
    type.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

WorldShape SphereCollider::WorldGeometry() const {
    const ShapeFrame frame(transform()->localToWorldMatrix());
    // A sphere stays round under uneven scale: radius 0.5 with scale (1, 2, 3) gives 1.5. A
    // negative radius counts by its size.
    const double largest = std::max({frame.scale.x, frame.scale.y, frame.scale.z});
    return WorldShape::Sphere(frame.Point(center_), std::abs(double(radius_)) * largest);
}

}  // namespace platform
