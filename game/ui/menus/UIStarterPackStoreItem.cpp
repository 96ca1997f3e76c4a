/*
 * Registers the starter pack tile, adding no fields or methods here.
 */
#include "game/ui/menus/UIStarterPackStoreItem.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIStarterPackStoreItem, "Vorta.UIStarterPackStoreItem") {}
