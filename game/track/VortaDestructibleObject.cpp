/*
 * Lets the base class handle a contact first, then schedules the collider's return if the hero
 * caused it.
 */
#include "game/track/VortaDestructibleObject.h"

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/VortaMechlinTransformableObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaDestructibleObject, "Vorta.VortaDestructibleObject") {
    type.Method("ReactivateCollider", &Vorta::VortaDestructibleObject::ReactivateCollider);
}

namespace Vorta {

void VortaDestructibleObject::Collide(const platform::ControllerColliderHit& hit) {
    DestructibleObject::Collide(hit);
    if (!hit.gameObject() || !DisableColliderOnCollide || !hit.controller || !Collider) return;
    // The delayed return applies just to objects that also carry the transformable component;
    // others keep whatever the base class left.
    if (!GetComponent<VortaMechlinTransformableObject>()) return;
    if (!PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<
            PlexaRunnerEngine::PlayerController>(hit.controller->gameObject(), true, true))
        return;
    Invoke("ReactivateCollider", REACTIVATE_DELAY);
}

void VortaDestructibleObject::ReactivateCollider() {
    // If the component was disabled during the delay, this switches the collider off instead.
    if (Collider) Collider->SetEnabled(enabled());
}

}  // namespace Vorta
