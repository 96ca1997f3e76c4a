/*
 * On launch it overwrites the time left on the transformation manager instead of ending the form
 * itself, and can then bring a HUD element back. Either step is skipped on its own when the object
 * it needs is absent.
 */
#include "game/track/BackToKadeTriggerModuleObject.h"

#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BackToKadeTriggerModuleObject, "Vorta.BackToKadeTriggerModuleObject") {
    type.Field("showShiftcore", &Vorta::BackToKadeTriggerModuleObject::showShiftcore);
}

namespace Vorta {

void BackToKadeTriggerModuleObject::LaunchTrigger() {
    VortaGameManager* game = VortaGameManager::Instance();
    // Assigned whatever the old value: 8 s left becomes 0.1 s.
    if (TransformationManager* device = game ? game->TransformationManager() : nullptr)
        device->CurrentTransformationTime = REMAINING_TRANSFORMATION_TIME;
    if (showShiftcore) ShowShiftcore();
}

void BackToKadeTriggerModuleObject::ShowShiftcore() {
    VortaGameManager* game = VortaGameManager::Instance();
    VortaGameplayGameMode* gameplay = game ? game->CurrentGameplayGameMode() : nullptr;
    auto* hud = gameplay ? dynamic_cast<UIHUDGameplay*>(gameplay->UIHUDGameplay.Get()) : nullptr;
    // Showing goes through the hide call, with false as its first argument.
    if (hud) hud->HideShiftcore(false, false, false);
}

}  // namespace Vorta
