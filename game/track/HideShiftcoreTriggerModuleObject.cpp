/*
 * Looks up the gameplay HUD in the current world when triggered and tells it to hide the
 * Shiftcore; without a HUD nothing happens.
 */
#include "game/track/HideShiftcoreTriggerModuleObject.h"

#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::HideShiftcoreTriggerModuleObject,
                  "Vorta.HideShiftcoreTriggerModuleObject") {}

namespace Vorta {

void HideShiftcoreTriggerModuleObject::LaunchTrigger() {
    if (auto* hud = platform::World::Current().FindObjectOfType<UIHUDGameplay>())
        hud->HideShiftcore(true, false, true);
}

}  // namespace Vorta
