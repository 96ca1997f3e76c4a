/*
 * Supplies the Meters condition number to the base objective widget, which provides all the other
 * behaviour unchanged.
 */
#include "game/ui/hud/UIHUDMetersWinConditionController.h"

#include "game/progression/VortaWinConditionType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMetersWinConditionController,
                  "Vorta.UIHUDMetersWinConditionController") {}

namespace Vorta {

int UIHUDMetersWinConditionController::GetWinConditionType() {
    return int(VortaWinConditionType::Meters);
}

}  // namespace Vorta
