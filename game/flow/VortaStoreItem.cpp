/*
 * Registers the store item type by name and adds no fields to it.
 */
#include "game/flow/VortaStoreItem.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaStoreItem, "Vorta.VortaStoreItem") {}
