#pragma once

#include "platform/math/MathTypes.h"
#include "platform/physics/Collider.h"

namespace platform {

// A box: `center` and `size` in the object's local space, turned and scaled by its transform.
class BoxCollider : public Collider {
    PLATFORM_TYPE(BoxCollider, Collider)

    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size);

    WorldShape WorldGeometry() const override;

  private:
    friend struct PhysicsFields;
    Vector3 center_{0.f};
    Vector3 size_{1.f};
};

}  // namespace platform
