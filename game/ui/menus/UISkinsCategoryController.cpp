/*
 * Registers the skins category type, adding no fields or methods here.
 */
#include "game/ui/menus/UISkinsCategoryController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UISkinsCategoryController, "Vorta.UISkinsCategoryController") {}
