/*
 * Gives touchable objects their collider handling and the one-time contact. Awake finds and
 * enables the collider, and either Collide overload can switch it off again after checking that
 * the hero is involved. Nothing here switches it back on later, so a receiver to be reused must
 * have that done elsewhere.
 */
#include "PlexaRunnerEngine/hero/CollisionReceiver.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CollisionReceiver, "PlexaRunnerEngine.CollisionReceiver") {
    using PlexaRunnerEngine::CollisionReceiver;
    type.Field("CollisionReceiverType", &CollisionReceiver::CollisionReceiverType);
    type.Field("DisableColliderOnCollide", &CollisionReceiver::DisableColliderOnCollide);
    type.Field("Collider", &CollisionReceiver::Collider);
}

namespace PlexaRunnerEngine {

void CollisionReceiver::Awake() {
    // The search result replaces any collider assigned beforehand, even when nothing is found.
    Collider =
        GameObjectUtils::GetComponentInHierarchy<platform::Collider>(gameObject(), true, true);
    if (Collider) Collider->SetEnabled(true);
}

void CollisionReceiver::Collide(const platform::ControllerColliderHit& hit) {
    if (!hit.gameObject() || !DisableColliderOnCollide || !hit.controller) return;
    // Only a mover that belongs to the hero uses the contact up; another character's mover leaves
    // the collider on.
    if (!GameObjectUtils::GetComponentInHierarchy<PlayerController>(hit.controller->gameObject(),
                                                                    true, true))
        return;
    DisableOwnCollider();
}

void CollisionReceiver::Collide(platform::Collider* collider) {
    if (!collider || !collider->gameObject() || !DisableColliderOnCollide) return;
    // A trigger entry carries no mover to examine, so the test here is whether the running game
    // has a player controller.
    GameManager* game = GameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    if (!players || !players->PlayerController()) return;
    DisableOwnCollider();
}

void CollisionReceiver::DisableOwnCollider() {
    if (Collider) Collider->SetEnabled(false);
}

}  // namespace PlexaRunnerEngine
