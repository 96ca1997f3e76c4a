/*
 * Passes the forceLoad flag it is given on to the score widget and then to the coins widget,
 * keeping no state of its own.
 */
#include "game/ui/hud/UIHUDScoreboardController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDScoreboardController, "Vorta.UIHUDScoreboardController") {
    type.Field("Score", &Vorta::UIHUDScoreboardController::Score);
    type.Field("Coins", &Vorta::UIHUDScoreboardController::Coins);
}

namespace Vorta {

void UIHUDScoreboardController::InitControllers(bool forceLoad) {
    if (Score) Score->Init(forceLoad);
    if (Coins) Coins->Init(forceLoad);
}

}  // namespace Vorta
