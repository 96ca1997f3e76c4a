/*
 * Collects the coin as soon as it is touched, then destroys its object.
 */
#include "PlexaRunnerEngine/track/Coin.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Coin, "PlexaRunnerEngine.Coin") {
    type.Field("Rotation", &PlexaRunnerEngine::Coin::Rotation);
}

namespace PlexaRunnerEngine {

void Coin::Collide(platform::Collider* collider) {
    Collectible::Collide(collider);
    Collect();
}

void Coin::Collect() {
    // Must come before the destruction, because the base hands this coin to the score manager.
    Collectible::Collect();
    platform::Object::Destroy(gameObject());
}

}  // namespace PlexaRunnerEngine
