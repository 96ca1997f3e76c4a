/*
 * Registers the coin tile type, adding no fields or methods.
 */
#include "game/ui/menus/UICoinStoreItem.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UICoinStoreItem, "Vorta.UICoinStoreItem") {}
