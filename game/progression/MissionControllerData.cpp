/*
 * Registers the factory row with the platform and exposes its condition kind and tracker template
 * as named fields.
 */
#include "game/progression/MissionControllerData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MissionControllerData, "Vorta.MissionControllerData") {
    type.Field("MissionType", &Vorta::MissionControllerData::MissionType);
    type.Field("ControllerPrefab", &Vorta::MissionControllerData::ControllerPrefab);
}
