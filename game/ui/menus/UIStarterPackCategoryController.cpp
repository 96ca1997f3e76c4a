/*
 * Registers the starter pack category, adding no fields or methods here.
 */
#include "game/ui/menus/UIStarterPackCategoryController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIStarterPackCategoryController, "Vorta.UIStarterPackCategoryController") {
}
