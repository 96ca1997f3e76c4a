/*
 * Registers the skin tile type, adding no fields or methods here.
 */
#include "game/ui/menus/UISkinStoreItem.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UISkinStoreItem, "Vorta.UISkinStoreItem") {}
