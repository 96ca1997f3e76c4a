#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/Collider.h"

namespace platform {

class GameObject;
class Transform;

// Where two solid colliders touch: a point on the other collider, the normal out of it.
struct ContactPoint {
    Vector3 point{0.f};
    Vector3 normal{0.f};
};

// A contact as one side sees it: the other collider (empty once destroyed), where they touch
// (nothing on exit) and the other's velocity relative to this side's.
struct Collision {
    Ref<Collider> collider;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity{0.f};

    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

}  // namespace platform
