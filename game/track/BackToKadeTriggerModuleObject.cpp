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
    if (TransformationManager* device = VortaGameManager::Instance()->TransformationManager())
        device->CurrentTransformationTime = REMAINING_TRANSFORMATION_TIME;
    if (showShiftcore) ShowShiftcore();
}

void BackToKadeTriggerModuleObject::ShowShiftcore() {
    VortaGameplayGameMode* gameplay = VortaGameManager::Instance()->CurrentGameplayGameMode();
    auto* hud = gameplay ? dynamic_cast<UIHUDGameplay*>(gameplay->UIHUDGameplay.Get()) : nullptr;
    if (hud) hud->HideShiftcore(false, false, false);
}

}  // namespace Vorta
