#include "game/ui/menus/UIHUDMenu.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMenu, "Vorta.UIHUDMenu") {}
