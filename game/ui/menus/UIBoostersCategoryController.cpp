/*
 * Registers the booster category type, adding no fields or methods.
 */
#include "game/ui/menus/UIBoostersCategoryController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIBoostersCategoryController, "Vorta.UIBoostersCategoryController") {}
