/*
 * Prepares one map for display: loads its sprite atlas, gathers its bases, sorts them, initialises
 * each and puts the player's marker on the one for the indicator's level. Init runs these steps in
 * that order once, or again when forced. Clear has the atlas unloaded.
 */
#include "game/progression/Map.h"

#include <algorithm>

#include "game/progression/MapBase.h"
#include "game/progression/MapManager.h"
#include "game/progression/MapPlayerIndicator.h"
#include "game/services/SpriteProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::Map, "Vorta.Map") {
    type.Field("Id", &Vorta::Map::Id);
    type.Field("Bases", &Vorta::Map::Bases);
    type.Field("PlayerIndicator", &Vorta::Map::PlayerIndicator);
    type.Field("Atlas", &Vorta::Map::Atlas);
}

namespace Vorta {
namespace {

std::vector<platform::Ref<MapBase>> Held(const std::vector<MapBase*>& bases) {
    return {bases.begin(), bases.end()};
}

}  // namespace

void Map::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    platform::Require(SpriteProvider::Instance())->LoadAtlas(Atlas, true);
    IsInitialized = true;
    LoadBases();
    OrderBases();
    InitBases();
    ShowPlayerIndicator();
}

void Map::LoadBases() {
    // Bases already set are kept, so a forced Init sorts and initialises the same list again.
    // Otherwise the first search that finds something wins: this object, its children, its
    // parents.
    if (!Bases.empty()) return;
    Bases = Held(GetComponents<MapBase>());
    if (Bases.empty()) Bases = Held(GetComponentsInChildren<MapBase>(true));
    if (Bases.empty()) Bases = Held(gameObject()->GetComponentsInParent<MapBase>(true));
}

void Map::OrderBases() {
    std::stable_sort(Bases.begin(), Bases.end(),
                     [](const platform::Ref<MapBase>& a, const platform::Ref<MapBase>& b) {
                         // An empty reference sorts like a base without a level id: before one
                         // that has an id, and level with another empty one, as a strict ordering
                         // needs.
                         if (!a) return b && !b->LevelId.empty();
                         return a->CompareTo(b.Get()) < 0;
                     });
}

void Map::InitBases() {
    for (const platform::Ref<MapBase>& base : Bases) {
        if (!base) continue;
        base->SetParentMap(this);
        base->Init(true);
    }
}

// Without an indicator, a level id or a matching base, no marker is placed.
void Map::ShowPlayerIndicator() {
    if (!PlayerIndicator)
        PlayerIndicator = platform::World::Current().FindObjectOfType<MapPlayerIndicator>();
    MapPlayerIndicator* indicator = PlayerIndicator.Get();
    if (!indicator) return;
    const std::string levelId = platform::Require(MapManager::Instance())->GetIndicatorLevelId();
    if (levelId.empty()) return;
    for (const platform::Ref<MapBase>& base : Bases)
        if (base && base->LevelId == levelId) return base->ShowPlayerIndicator(*indicator);
}

void Map::Clear() {
    // Looked up rather than required as in Init, so clearing a map when the provider is already
    // gone does nothing.
    if (auto* sprites = platform::World::Current().FindObjectOfType<SpriteProvider>(true))
        sprites->UnloadAtlas(Atlas);
}

}  // namespace Vorta
