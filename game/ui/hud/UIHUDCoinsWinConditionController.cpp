/*
 * Ties the shared objective widget to the coins condition by returning its type as an int; the
 * rest is inherited.
 */
#include "game/ui/hud/UIHUDCoinsWinConditionController.h"

#include "game/progression/VortaWinConditionType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDCoinsWinConditionController,
                  "Vorta.UIHUDCoinsWinConditionController") {}

namespace Vorta {

int UIHUDCoinsWinConditionController::GetWinConditionType() {
    return int(VortaWinConditionType::Coins);
}

}  // namespace Vorta
