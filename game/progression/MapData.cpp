/*
 * Registers by name the fields of a map record, the element type of the list that MapManager
 * indexes.
 */
#include "game/progression/MapData.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MapData, "Vorta.MapData") {
    type.Field("Id", &Vorta::MapData::Id);
    type.Field("FirstLevelIndex", &Vorta::MapData::FirstLevelIndex);
    type.Field("MapPath", &Vorta::MapData::MapPath);
    type.Field("Atlas", &Vorta::MapData::Atlas);
    type.Field("IsNightMap", &Vorta::MapData::IsNightMap);
}
