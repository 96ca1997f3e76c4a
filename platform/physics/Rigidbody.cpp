/*
 * Enters a body in the current physics system while it is enabled and takes it out on disable;
 * with no system running, both calls do nothing. Only its two flags are described as fields.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsFields.h"
#include "platform/physics/PhysicsSystem.h"

PLATFORM_REGISTER(platform::Rigidbody, "Rigidbody") {
    platform::PhysicsFields::Describe(type);
}

namespace platform {

void PhysicsFields::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("isKinematic", &Rigidbody::isKinematic_);
    type.Field("useGravity", &Rigidbody::useGravity_);
}

void Rigidbody::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->RemoveBody(*this);
}

}  // namespace platform
