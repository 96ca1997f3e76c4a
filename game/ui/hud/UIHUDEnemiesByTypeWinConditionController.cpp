/*
 * Binds the shared objective widget to the KillEnemiesByType condition and adds a second, delayed
 * load to a forced set-up.
 */
#include "game/ui/hud/UIHUDEnemiesByTypeWinConditionController.h"

#include "game/progression/VortaWinConditionType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDEnemiesByTypeWinConditionController,
                  "Vorta.UIHUDEnemiesByTypeWinConditionController") {}

namespace Vorta {

void UIHUDEnemiesByTypeWinConditionController::Init(bool forceLoad) {
    UIWinConditionController::Init(forceLoad);
    // Started after the base Init, so the later LoadWinCondition works on a widget already set up;
    // an unforced Init starts no routine.
    if (forceLoad) StartRoutine(ReloadWinCondition(kReloadDelay));
}

int UIHUDEnemiesByTypeWinConditionController::GetWinConditionType() {
    return int(VortaWinConditionType::KillEnemiesByType);
}

platform::Routine UIHUDEnemiesByTypeWinConditionController::ReloadWinCondition(float delay) {
    co_await platform::WaitForSeconds{delay};
    LoadWinCondition();
}

}  // namespace Vorta
