#pragma once

#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"
#include "platform/physics/CharacterController.h"

namespace platform {

class GameObject;
class Transform;

// A collider that a character controller touched while it moved: the contact point on the
// collider's surface, the unit normal out of that surface, and the direction and length of the
// stretch of the move that ended there. Both references read empty once destroyed.
struct ControllerColliderHit {
    Ref<CharacterController> controller;
    Ref<Collider> collider;
    Vector3 point{0.f};
    Vector3 normal{0.f};
    Vector3 moveDirection{0.f};
    float moveLength = 0.f;

    Transform* transform() const { return collider ? collider->transform() : nullptr; }
    GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
};

}  // namespace platform
