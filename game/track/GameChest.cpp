#include "game/track/GameChest.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::GameChest, "Vorta.GameChest") {
    type.Field("Id", &Vorta::GameChest::Id);
    type.Field("GateId", &Vorta::GameChest::GateId);
    type.Field("IsVisible", &Vorta::GameChest::IsVisible);
}
