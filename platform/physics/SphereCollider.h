#pragma once

#include "platform/math/MathTypes.h"
#include "platform/physics/Collider.h"

namespace platform {

// A sphere around `center` (local space); the largest axis of the transform's scale scales it.
class SphereCollider : public Collider {
    PLATFORM_TYPE(SphereCollider, Collider)

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    float radius() const { return radius_; }
    void SetRadius(float radius);

    WorldShape WorldGeometry() const override;

  private:
    friend struct PhysicsFields;
    Vector3 center_{0.f};
    float radius_ = 0.5f;
};

}  // namespace platform
