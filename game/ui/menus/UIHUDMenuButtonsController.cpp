#include "game/ui/menus/UIHUDMenuButtonsController.h"

#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMenuButtonsController, "Vorta.UIHUDMenuButtonsController") {
    using Vorta::UIHUDMenuButtonsController;
    type.Field("MenuController", &UIHUDMenuButtonsController::MenuController);
    type.Method("OpenStore", &UIHUDMenuButtonsController::OpenStore);
    type.Method("OpenMap", &UIHUDMenuButtonsController::OpenMap);
    type.Method("OpenTeam", &UIHUDMenuButtonsController::OpenTeam);
    type.Method("ReleaseControlFlag", &UIHUDMenuButtonsController::ReleaseControlFlag);
}

namespace Vorta {

bool UIHUDMenuButtonsController::TakeTap() {
    if (controlFlag) return false;
    controlFlag = true;
    Invoke("ReleaseControlFlag", TAP_GUARD_TIME);
    return true;
}

void UIHUDMenuButtonsController::OpenStore() {
    if (TakeTap() && MenuController) MenuController->OpenStore();
}

void UIHUDMenuButtonsController::OpenMap() {
    if (TakeTap() && MenuController) MenuController->OpenMap();
}

void UIHUDMenuButtonsController::OpenTeam() {
    if (TakeTap() && MenuController) MenuController->OpenTeam();
}

}  // namespace Vorta
