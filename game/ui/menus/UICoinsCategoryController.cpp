/*
 * Registers the coin category type, adding no fields or methods.
 */
#include "game/ui/menus/UICoinsCategoryController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UICoinsCategoryController, "Vorta.UICoinsCategoryController") {}
