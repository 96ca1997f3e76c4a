/*
 * Registers the booster tile type, adding no fields or methods.
 */
#include "game/ui/menus/UIBoosterStoreItem.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIBoosterStoreItem, "Vorta.UIBoosterStoreItem") {}
