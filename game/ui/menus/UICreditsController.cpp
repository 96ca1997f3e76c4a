/*
 * Registers the back button under its name and closes the pop-up without asking for the queue to
 * be cleared.
 */
#include "game/ui/menus/UICreditsController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UICreditsController, "Vorta.UICreditsController") {
    type.Method("BackButton", &Vorta::UICreditsController::BackButton);
}

namespace Vorta {

void UICreditsController::BackButton() {
    ClosePopUp(false);
}

}  // namespace Vorta
