/*
 * Initialises the coin counter and then the skins in list order, skipping unset references.
 */
#include "game/ui/menus/UIKadeSkinsController.h"

#include "game/ui/hud/UICoinsController.h"
#include "game/ui/menus/UIKadeSkinController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIKadeSkinsController, "Vorta.UIKadeSkinsController") {
    using Vorta::UIKadeSkinsController;
    type.Field("CoinsController", &UIKadeSkinsController::CoinsController);
    type.Field("Skins", &UIKadeSkinsController::Skins);
    type.Method("Quit", &UIKadeSkinsController::Quit);
}

namespace Vorta {

void UIKadeSkinsController::InitControllers(bool forceLoad) {
    if (CoinsController) CoinsController->Init(forceLoad);
    for (const auto& skin : Skins)
        if (skin) skin->Init(forceLoad);
}

void UIKadeSkinsController::Quit() {
    // Runs before the window closes. It is virtual and empty in this class, so a subclass can put
    // a skin back at this point.
    ReturnToPreviousSkin();
    ClosePopUp(false);
}

}  // namespace Vorta
