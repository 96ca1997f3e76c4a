/*
 * Spreads each contact of the hero over the receivers found in the touched object's hierarchy.
 * Capsule hits and trigger entries take parallel paths: collect the receivers, let each one react
 * through Collide, then raise the matching static event with that receiver's type. One touch can
 * therefore raise an event several times.
 */
#include "PlexaRunnerEngine/hero/CollisionManager.h"

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CollisionManager, "PlexaRunnerEngine.CollisionManager") {}

namespace PlexaRunnerEngine {

platform::Event<int, const platform::ControllerColliderHit&> CollisionManager::OnCollisionDetected;
platform::Event<int, CollisionReceiver*> CollisionManager::OnTriggerDetected;

void CollisionManager::OnEnable() {
    Init();
    BindEvents();
}

void CollisionManager::OnControllerColliderHit(const platform::ControllerColliderHit& hit) {
    NotifyCollisionToCollisionReceiver(hit);
}

void CollisionManager::OnTriggerEnter(platform::Collider* other) {
    NotifyCollisionToTrigger(other);
}

void CollisionManager::NotifyCollisionToCollisionReceiver(
    const platform::ControllerColliderHit& hit) {
    const auto receivers =
        GameObjectUtils::GetComponentsInHierarchy<CollisionReceiver>(hit.gameObject(), true, true);
    // The receiver reacts before the listeners hear of it, so by then it may already have switched
    // its collider off.
    for (auto* receiver : receivers) {
        receiver->Collide(hit);
        if (OnCollisionDetected.HasListeners())
            OnCollisionDetected.Raise(receiver->CollisionReceiverType, hit);
    }
}

void CollisionManager::NotifyCollisionToTrigger(platform::Collider* shape) {
    if (!shape) return;
    const auto receivers = GameObjectUtils::GetComponentsInHierarchy<CollisionReceiver>(
        shape->gameObject(), true, true);
    for (auto* receiver : receivers) {
        receiver->Collide(shape);
        // A trigger entry has no hit to describe it, so listeners get the receiver itself.
        if (OnTriggerDetected.HasListeners())
            OnTriggerDetected.Raise(receiver->CollisionReceiverType, receiver);
    }
}

}  // namespace PlexaRunnerEngine
