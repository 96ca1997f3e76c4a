#include "game/ui/menus/UIHUDMenu.h"

#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMenu, "Vorta.UIHUDMenu") {
    type.Field("MenuController", &Vorta::UIHUDMenu::MenuController);
}
