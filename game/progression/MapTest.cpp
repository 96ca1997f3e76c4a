/*
 * Shows a single map on its own: Start launches a routine that waits, instantiates the map and
 * initialises it under this object.
 */
#include "game/progression/MapTest.h"

#include "game/progression/Map.h"
#include "game/progression/MapManager.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MapTest, "Vorta.MapTest") {
    type.Field("TimeToShow", &Vorta::MapTest::TimeToShow);
    type.Field("MapId", &Vorta::MapTest::MapId);
}

namespace Vorta {

void MapTest::Start() {
    StartRoutine(ShowMap());
}

platform::Routine MapTest::ShowMap() {
    co_await platform::WaitForSeconds{TimeToShow};
    // Fetched after the wait, so the manager may still come into being during it.
    MapManager* maps = MapManager::Instance();
    Map* map = maps ? maps->InstantiateMapById(MapId) : nullptr;
    if (!map) co_return;
    map->transform()->SetParent(transform(), false);
    map->Init(true);
}

}  // namespace Vorta
