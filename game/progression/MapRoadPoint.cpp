/*
 * Copies the flags of a base's state when MapBase shows it.
 */
#include "game/progression/MapRoadPoint.h"

#include "game/progression/MapBaseState.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MapRoadPoint, "Vorta.MapRoadPoint") {
    type.Field("IsCompleted", &Vorta::MapRoadPoint::IsCompleted);
    type.Field("IsLocked", &Vorta::MapRoadPoint::IsLocked);
}

namespace Vorta {

void MapRoadPoint::SetState(const MapBaseState* state) {
    if (!state) return;
    IsCompleted = state->IsCompleted;
    IsLocked = state->IsLocked;
    // Called after both copies, so an override sees the new flags.
    ShowState();
}

}  // namespace Vorta
