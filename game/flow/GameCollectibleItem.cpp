/*
 * Registers the shared base type without exposing fields of its own.
 */
#include "game/flow/GameCollectibleItem.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::GameCollectibleItem, "Vorta.GameCollectibleItem") {}
