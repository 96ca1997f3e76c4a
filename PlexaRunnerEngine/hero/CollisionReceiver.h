#pragma once

#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ControllerColliderHit.h"

namespace PlexaRunnerEngine {

// Base of everything the hero can touch. By default a receiver switches its own collider off
// at the first contact, so the hero meets it once; floors and walls turn that off.
class CollisionReceiver : public platform::Behaviour {
    PLATFORM_TYPE(CollisionReceiver, platform::Behaviour)

    // A PlexaRunnerEngine::CollisionReceiverType value.
    int CollisionReceiverType = 0;
    bool DisableColliderOnCollide = true;
    platform::Ref<platform::Collider> Collider;

    // Finds the receiver's collider (own object, children, parents) and switches it on.
    void Awake() override;
    // A contact of the hero's capsule mover.
    virtual void Collide(const platform::ControllerColliderHit& hit);
    // An entry into the hero's trigger volume.
    virtual void Collide(platform::Collider* collider);

  private:
    void DisableOwnCollider();
};

}  // namespace PlexaRunnerEngine
