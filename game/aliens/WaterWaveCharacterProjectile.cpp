/*
 * Overrides the wave's contact step to go straight to the enemy-or-box hit, leaving out the gate
 * action that the base class applies first.
 */
#include "game/aliens/WaterWaveCharacterProjectile.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::WaterWaveCharacterProjectile, "Vorta.WaterWaveCharacterProjectile") {
    type.Field("DestroyDelay", &Vorta::WaterWaveCharacterProjectile::DestroyDelay);
}

namespace Vorta {

void WaterWaveCharacterProjectile::ColliderActions(platform::Collider* other) {
    if (platform::GameObject* entered = other ? other->gameObject() : nullptr) HitOrBreak(entered);
}

}  // namespace Vorta
