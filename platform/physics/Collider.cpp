#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsFields.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"

PLATFORM_REGISTER(platform::Collider, "Collider") {
    platform::PhysicsFields::Describe(type);
}

namespace platform {

void PhysicsFields::Describe(TypeBuilder<Collider>& type) {
    type.Field("enabled", &Collider::enabled_);
    type.Field("isTrigger", &Collider::isTrigger_);
}

// Normally the collider has left in OnDisable; this covers the world's silent teardown.
Collider::~Collider() {
    if (slot_ < 0) return;
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Remove(*this, false);
}

void Collider::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject()) World::Current().RefreshComponent(this);
}

Bounds Collider::bounds() const {
    const Aabb box = WorldGeometry().Bounds();
    return {Vector3((box.min + box.max) * 0.5), Vector3((box.max - box.min) * 0.5)};
}

Rigidbody* Collider::attachedRigidbody() const {
    // By registered type: a collider is measured again at every move, and this is cheaper than
    // a dynamic cast of each component on the way up.
    for (const GameObject* go = gameObject(); go; go = go->ParentObject())
        if (auto* body = static_cast<Rigidbody*>(go->GetComponent(Rigidbody::StaticType()));
            body && !body->IsBeingDestroyed())
            return body;
    return nullptr;
}

void Collider::OnEnable() {
    if (PhysicsSystem* system = PhysicsSystem::Current()) system->Add(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* system = PhysicsSystem::Current(); system && slot_ >= 0)
        system->Remove(*this, true);
}

void Collider::ShapeChanged() {
    if (PhysicsSystem* system = PhysicsSystem::Current(); system && slot_ >= 0)
        system->ShapeChanged(*this);
}

}  // namespace platform
