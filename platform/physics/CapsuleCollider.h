#pragma once

#include "platform/math/MathTypes.h"
#include "platform/physics/Collider.h"

namespace platform {

// A capsule around `center` (local space): `height` end to end along the local axis `direction`
// (0 x, 1 y, 2 z), with hemispherical ends of `radius`.
class CapsuleCollider : public Collider {
    PLATFORM_TYPE(CapsuleCollider, Collider)

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    // Out of 0..2 is logged and ignored.
    void SetDirection(int direction);

    WorldShape WorldGeometry() const override;

  private:
    friend struct PhysicsFields;
    Vector3 center_{0.f};
    float radius_ = 0.5f;
    float height_ = 2.f;
    int direction_ = 1;
};

}  // namespace platform
