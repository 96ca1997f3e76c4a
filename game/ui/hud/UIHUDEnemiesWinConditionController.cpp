/*
 * Supplies the KillEnemies condition number by which the base widget knows its objective; this
 * class changes nothing else in the base.
 */
#include "game/ui/hud/UIHUDEnemiesWinConditionController.h"

#include "game/progression/VortaWinConditionType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDEnemiesWinConditionController,
                  "Vorta.UIHUDEnemiesWinConditionController") {}

namespace Vorta {

int UIHUDEnemiesWinConditionController::GetWinConditionType() {
    return int(VortaWinConditionType::KillEnemies);
}

}  // namespace Vorta
