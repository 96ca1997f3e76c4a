/*
 * Destroys its own object when launched, without calling the base launch or looking for a boss.
 */
#include "game/enemies/BossActionTriggerModuleObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BossActionTriggerModuleObject, "Vorta.BossActionTriggerModuleObject") {}

namespace Vorta {

void BossActionTriggerModuleObject::LaunchTrigger() {
    platform::Object::Destroy(gameObject());
}

}  // namespace Vorta
