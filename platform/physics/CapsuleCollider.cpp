/*
 * Measures a capsule in world space as a segment with a radius. The setters store their value and
 * call ShapeChanged so that the physics index reads the shape again; apart from the check in
 * SetDirection, signs and ranges are dealt with in WorldGeometry.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsFields.h"

PLATFORM_REGISTER(platform::CapsuleCollider, "CapsuleCollider") {
    platform::PhysicsFields::Describe(type);
}

namespace platform {

void PhysicsFields::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Field("center", &CapsuleCollider::center_);
    type.Field("radius", &CapsuleCollider::radius_);
    type.Field("height", &CapsuleCollider::height_);
    type.Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetCenter(Vector3 center) {
    center_ = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Log::Error("[CapsuleCollider] direction must be 0, 1 or 2, not " +
                   std::to_string(direction) + " on " + name());
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

WorldShape CapsuleCollider::WorldGeometry() const {
    const ShapeFrame frame(transform()->localToWorldMatrix());
    // direction_ is also registered as a field, which does not pass SetDirection's check; the
    // clamp keeps the index into scale and axes valid.
    const int along = std::clamp(direction_, 0, 2);
    double across = 0.0;
    for (int i = 0; i < 3; ++i)
        if (i != along) across = std::max(across, frame.scale[i]);
    const double radius = std::abs(double(radius_)) * across;
    // Half the height less one radius: height 2 and radius 0.5 at scale 1 put the segment's ends
    // 0.5 from the middle. A capsule shorter than its two caps gives 0, which leaves a sphere.
    const double reach =
        std::max(0.0, std::abs(double(height_)) * frame.scale[along] * 0.5 - radius);
    const Vec3d middle = frame.Point(center_);
    const Vec3d axis = frame.axes[along] * reach;
    return WorldShape::Capsule(middle - axis, middle + axis, radius);
}

}  // namespace platform
