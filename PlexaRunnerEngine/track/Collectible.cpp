/*
 * Reports a collected pickup to the score manager and sets the collision option that pickups
 * share.
 */
#include "PlexaRunnerEngine/track/Collectible.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Collectible, "PlexaRunnerEngine.Collectible") {
    using PlexaRunnerEngine::Collectible;
    type.Field("CollectibleType", &Collectible::CollectibleType);
    type.Field("Amount", &Collectible::Amount);
    type.Field("CollectSound", &Collectible::CollectSound);
}

namespace PlexaRunnerEngine {

void Collectible::Awake() {
    CollisionReceiver::Awake();
    // Set after the base's own start-up, so that step cannot overwrite it.
    DisableColliderOnCollide = true;
}

void Collectible::Collect() {
    GameManager* game = GameManager::Instance();
    // With no game manager or no score manager, collecting reports nothing.
    if (auto* score = game ? game->ScoreManager() : nullptr) score->CollectObject(this);
}

}  // namespace PlexaRunnerEngine
