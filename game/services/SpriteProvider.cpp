/*
 * Keeps a table of sprites by name for each atlas and fills it from the atlas asset on demand. A
 * lookup runs from GetAtlasSprite through GetAllAtlasSprites to LoadAtlas, so asking for a sprite
 * can load a whole atlas. AtlasSet holds the tables and atlasAssets_ the assets they came from;
 * the unloading methods drop both, because an asset entry that has turned null marks its table as
 * stale. LoadAtlasList unloads what the new list does not keep before it loads or registers the
 * rest.
 */
#include "game/services/SpriteProvider.h"

#include <algorithm>
#include <array>

#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpriteProvider, "Vorta.SpriteProvider") {}

namespace Vorta {

using platform::Sprite;

void SpriteProvider::LoadAtlasList(const std::vector<LoaderSpriteAtlas>& atlasList) {
    UnloadUnusedAtlas(atlasList);
    for (const LoaderSpriteAtlas& entry : atlasList) LoadAtlas(entry.Atlas, !entry.OnDemand);
}

void SpriteProvider::LoadAtlas(SpriteAtlas atlas, bool loadSprites) {
    // The set has to exist before LoadAllAtlasSprites runs, since that returns nothing without it.
    if (!AtlasSet) AtlasSet.emplace();
    // A filled table would come back unchanged: keep it in place rather than copy it over itself.
    if (IsFilled(atlas)) return;
    (*AtlasSet)[atlas] = LoadAllAtlasSprites(atlas, loadSprites);
}

const SpriteProvider::SpriteTable* SpriteProvider::GetAllAtlasSprites(SpriteAtlas atlas) {
    LoadAtlas(atlas, true);
    auto found = AtlasSet->find(atlas);
    // The pointer leads into AtlasSet, so it must not be kept past an unload of this atlas. It is
    // null when the atlas has no path.
    return found != AtlasSet->end() && found->second ? &*found->second : nullptr;
}

Sprite* SpriteProvider::GetAtlasSprite(SpriteAtlas atlas, const std::string& spriteName) {
    const SpriteTable* table = GetAllAtlasSprites(atlas);
    if (!table) return nullptr;
    auto found = table->find(spriteName);
    return found != table->end() ? found->second.Get() : nullptr;
}

std::optional<SpriteProvider::SpriteTable> SpriteProvider::LoadAllAtlasSprites(SpriteAtlas atlas,
                                                                               bool loadSprites) {
    const std::string path = GetAtlasPath(atlas);
    if (path.empty() || !AtlasSet) return std::nullopt;
    std::optional<SpriteTable> table;
    // Starting from the current table lets a call without loadSprites hand it back unchanged.
    if (auto current = AtlasSet->find(atlas); current != AtlasSet->end()) table = current->second;
    if (loadSprites && (!table || table->empty() || IsCollected(atlas))) {
        table.emplace();
        auto* asset = platform::Resources::Load<platform::SpriteAtlas>(path);
        // Recorded even when the load fails. The table then stays empty, so the next lookup tries
        // again.
        atlasAssets_[atlas] = asset;
        // Sprites are keyed by name: of two with the same name, the later one wins.
        if (asset)
            for (Sprite* sprite : asset->GetSprites()) (*table)[sprite->name()] = sprite;
    }
    return table;
}

void SpriteProvider::UnloadAtlas(SpriteAtlas atlas) {
    // Going through GetAllAtlasSprites also creates AtlasSet if needed, so the erase below has a
    // set to work on.
    const SpriteTable* table = GetAllAtlasSprites(atlas);
    if (!table || table->empty()) return;
    UnloadAtlasAsset(atlas);
    AtlasSet->erase(atlas);
}

// Takes the entry as it stands and loads nothing, unlike UnloadAtlas; an atlas that is registered
// but has no table is dropped too.
void SpriteProvider::UnloadAllAtlasSprites(SpriteAtlas atlas) {
    if (!AtlasSet) return;
    auto found = AtlasSet->find(atlas);
    if (found == AtlasSet->end()) return;
    AtlasSet->erase(found);
    UnloadAtlasAsset(atlas);
}

std::string SpriteProvider::GetAtlasPath(SpriteAtlas atlas) {
    // The order must follow the values of SpriteAtlas, which index this array: HUDPortrait is 4
    // and takes the fifth path. A new atlas needs its path at the matching position and a larger
    // array size.
    static constexpr std::array<const char*, 21> paths = {ATLAS_TEAM_SELECTION_RES_PATH,
                                                          ATLAS_HUD_ATLAS_RES_PATH,
                                                          ATLAS_HUD_ATLAS_ALIENS_CARDS_PATH,
                                                          ATLAS_GENERIC_PATH,
                                                          ATLAS_HUD_PORTRAIT_ATLAS_RES_PATH,
                                                          ATLAS_ACHIEVEMENTS_PATH,
                                                          ATLAS_ALIEN_GATES_PATH,
                                                          ATLAS_POPUP_PATH,
                                                          ATLAS_REWARD_PATH,
                                                          ATLAS_STORE_PATH,
                                                          ATLAS_CHARACTERS_PATH,
                                                          ATLAS_MAP_PATH,
                                                          ATLAS_MISSIONS_ICONS_PATH,
                                                          ATLAS_ADVENTURE_PATH,
                                                          ATLAS_MAP2_PATH,
                                                          ATLAS_MAP3_PATH,
                                                          ATLAS_LOADING_PATH,
                                                          ATLAS_ITEMS_PATH,
                                                          ATLAS_MAP4_PATH,
                                                          ATLAS_MAP5_PATH,
                                                          ATLAS_MAP6_PATH};
    // A negative id turns into a huge unsigned index, so the single upper bound check covers both
    // ends.
    const auto index = static_cast<std::size_t>(atlas);
    return index < paths.size() ? paths[index] : std::string();
}

void SpriteProvider::UnloadUnusedAtlas(const std::vector<LoaderSpriteAtlas>& atlasList) {
    if (!AtlasSet) return;
    // Gathered first and unloaded afterwards, because UnloadAtlas erases from AtlasSet and would
    // invalidate the loop's iterator.
    std::vector<SpriteAtlas> unused;
    for (const auto& entry : *AtlasSet) {
        const SpriteAtlas atlas = entry.first;
        // A row marked OnDemand does not protect its atlas. If Map is loaded and the new list has
        // it on demand, it is unloaded here, and LoadAtlasList then registers it again without a
        // table.
        const bool kept = std::any_of(atlasList.begin(), atlasList.end(), [atlas](const auto& row) {
            return row.Atlas == atlas && !row.OnDemand;
        });
        if (!kept) unused.push_back(atlas);
    }
    for (SpriteAtlas atlas : unused) UnloadAtlas(atlas);
}

void SpriteProvider::UnloadAtlasAsset(SpriteAtlas atlas) {
    auto found = atlasAssets_.find(atlas);
    if (found == atlasAssets_.end()) return;
    if (found->second) platform::Resources::UnloadAsset(found->second.Get());
    // The entry goes even if its asset was already collected; left behind, it would keep marking
    // the atlas as collected.
    atlasAssets_.erase(found);
}

bool SpriteProvider::IsCollected(SpriteAtlas atlas) const {
    // An unused-asset sweep may have taken the atlas, and its sprites with it, since it loaded.
    const auto held = atlasAssets_.find(atlas);
    // No entry means the asset was never loaded or was unloaded here, which is not the same as an
    // entry whose asset has gone.
    return held != atlasAssets_.end() && !held->second;
}

bool SpriteProvider::IsFilled(SpriteAtlas atlas) const {
    if (!AtlasSet) return false;
    const auto found = AtlasSet->find(atlas);
    return found != AtlasSet->end() && found->second && !found->second->empty() &&
           !IsCollected(atlas);
}

}  // namespace Vorta
