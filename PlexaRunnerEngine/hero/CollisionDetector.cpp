/*
 * Forwards the capsule contacts a receiver gets to an event shared by the whole class. Collide
 * runs the base reaction first, then CheckNotify filters the contact and NotifyCollision raises
 * the event. Trigger entries use the inherited overload and raise nothing here.
 */
#include "PlexaRunnerEngine/hero/CollisionDetector.h"

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CollisionDetector, "PlexaRunnerEngine.CollisionDetector") {
    using PlexaRunnerEngine::CollisionDetector;
    type.Field("NotifyPlayerOnly", &CollisionDetector::NotifyPlayerOnly);
    type.Field("ModuleObject", &CollisionDetector::ModuleObject);
}

namespace PlexaRunnerEngine {

// Static, so a listener hears the contacts of every detector and has only the hit to tell them
// apart.
platform::Event<const platform::ControllerColliderHit&> CollisionDetector::OnCollisionDetected;

void CollisionDetector::Collide(const platform::ControllerColliderHit& hit) {
    CollisionReceiver::Collide(hit);
    if (hit.gameObject() && CheckNotify(hit.gameObject())) NotifyCollision(hit);
}

void CollisionDetector::NotifyCollision(const platform::ControllerColliderHit& hit) {
    if (OnCollisionDetected.HasListeners()) OnCollisionDetected.Raise(hit);
}

bool CollisionDetector::CheckNotify(platform::GameObject* touched) {
    if (!NotifyPlayerOnly) return true;
    return touched && touched->GetComponent<PlayerController>();
}

void CollisionDetector::GetModuleObject() {
    // A reference that is already set wins, which also makes repeated enabling cheap. The parents
    // are asked only when the first search finds nothing.
    if (ModuleObject) return;
    ModuleObject = GameObjectUtils::GetComponentInHierarchy<PlexaRunnerEngine::ModuleObject>(
        gameObject(), true, false);
    if (!ModuleObject)
        ModuleObject = gameObject()->GetComponentInParent<PlexaRunnerEngine::ModuleObject>();
}

}  // namespace PlexaRunnerEngine
