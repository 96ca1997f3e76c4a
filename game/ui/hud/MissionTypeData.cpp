/*
 * Registers a notice row's fields; the row's header only forward-declares the toast class, so its
 * definition is included here.
 */
#include "game/ui/hud/MissionTypeData.h"

#include "game/ui/hud/UIMissionController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MissionTypeData, "Vorta.MissionTypeData") {
    type.Field("MissionId", &Vorta::MissionTypeData::MissionId);
    type.Field("Type", &Vorta::MissionTypeData::Type);
    type.Field("Prefab", &Vorta::MissionTypeData::Prefab);
}
