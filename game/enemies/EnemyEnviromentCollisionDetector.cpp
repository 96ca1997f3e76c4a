/*
 * Passes the same hurt to both sides of a collision: first to the object struck, if it carries a
 * DestructibleObject, then to the linked Object.
 */
#include "game/enemies/EnemyEnviromentCollisionDetector.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::EnemyEnviromentCollisionDetector,
                  "Vorta.EnemyEnviromentCollisionDetector") {
    type.Field("Object", &Vorta::EnemyEnviromentCollisionDetector::Object);
}

namespace Vorta {

void EnemyEnviromentCollisionDetector::OnCollisionEnter(const platform::Collision& collision) {
    platform::GameObject* other = collision.gameObject();
    if (auto* hit = other ? other->GetComponent<PlexaRunnerEngine::DestructibleObject>() : nullptr)
        hit->GetHurt(1, true);
    // Kept outside the check above, so running into something that is not destructible still hurts
    // the linked object.
    if (Object) Object->GetHurt(1, true);
}

}  // namespace Vorta
