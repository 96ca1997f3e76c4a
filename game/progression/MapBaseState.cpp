/*
 * Registers the lock, completion and star fields by name; the type has no logic of its own.
 */
#include "game/progression/MapBaseState.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MapBaseState, "Vorta.MapBaseState") {
    type.Field("IsLocked", &Vorta::MapBaseState::IsLocked);
    type.Field("IsCompleted", &Vorta::MapBaseState::IsCompleted);
    type.Field("Stars", &Vorta::MapBaseState::Stars);
}
