#pragma once

#include "platform/core/TypeBuilder.h"

namespace platform {

class BoxCollider;
class CapsuleCollider;
class CharacterController;
class Collider;
class Rigidbody;
class SphereCollider;

// Registers the editor fields that the physics components keep private behind their setters, so
// that a change made at run time reaches the physics index. Each overload sits beside its type.
struct PhysicsFields {
    static void Describe(TypeBuilder<Collider>& type);
    static void Describe(TypeBuilder<BoxCollider>& type);
    static void Describe(TypeBuilder<SphereCollider>& type);
    static void Describe(TypeBuilder<CapsuleCollider>& type);
    static void Describe(TypeBuilder<CharacterController>& type);
    static void Describe(TypeBuilder<Rigidbody>& type);
};

}  // namespace platform
