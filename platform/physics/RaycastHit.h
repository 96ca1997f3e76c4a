#pragma once

#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/Collider.h"

namespace platform {

class GameObject;
class Transform;

// What a ray or sphere cast hit: the point on the surface, the surface's normal there and the
// distance travelled along the cast. The collider reads empty once destroyed.
struct RaycastHit {
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    Ref<Collider> collider;

    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

}  // namespace platform
