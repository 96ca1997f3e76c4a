#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/services/LoaderSpriteAtlas.h"
#include "game/services/SpriteAtlas.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"

namespace Vorta {

// Loads the UI atlases a game mode lists, serves their sprites by name and unloads the atlases
// the next mode does not need. Each atlas is the engine's atlas asset at its path, which owns
// its sprites: unloading it frees them all.
class SpriteProvider : public PlexaRunnerEngine::Singleton<SpriteProvider> {
    PLATFORM_TYPE(SpriteProvider, PlexaRunnerEngine::Singleton<SpriteProvider>)

    using SpriteTable = std::map<std::string, platform::Ref<platform::Sprite>>;
    // An atlas registered on demand has no table yet.
    using AtlasTables = std::map<SpriteAtlas, std::optional<SpriteTable>>;

    static constexpr const char* ATLAS_TEAM_SELECTION_RES_PATH = "UI/Team/Atlas_Team";
    static constexpr const char* ATLAS_HUD_ATLAS_RES_PATH = "UI/HUD/Atlas_Hud";
    static constexpr const char* ATLAS_HUD_ATLAS_ALIENS_CARDS_PATH = "UI/Team/Atlas_AliensCards";
    static constexpr const char* ATLAS_GENERIC_PATH = "UI/Generic/Atlas_Generico";
    static constexpr const char* ATLAS_HUD_PORTRAIT_ATLAS_RES_PATH = "UI/HUD/Atlas_Hud_Portrait";
    static constexpr const char* ATLAS_ACHIEVEMENTS_PATH = "UI/Achievements/atlas_achievements";
    static constexpr const char* ATLAS_ALIEN_GATES_PATH = "UI/HUD/Atlas_AlienGates";
    static constexpr const char* ATLAS_POPUP_PATH = "UI/Hud_popups/Atlas_popup";
    static constexpr const char* ATLAS_REWARD_PATH = "UI/Atlas_Rewards/Atlas_rewards";
    static constexpr const char* ATLAS_STORE_PATH = "UI/Atlas_Store";
    static constexpr const char* ATLAS_CHARACTERS_PATH = "UI/Atlas_Characters/Atlas_characters";
    static constexpr const char* ATLAS_MAP_PATH = "UI//Maps/Atlas_map";
    static constexpr const char* ATLAS_MISSIONS_ICONS_PATH =
        "UI/Atlas_Missions_Icons/Atlas_Missions_Icons";
    static constexpr const char* ATLAS_ADVENTURE_PATH = "UI/Atlas_Adventure/Atlas_Adventure";
    static constexpr const char* ATLAS_MAP2_PATH = "UI/Maps/A2/atlas_adv_2";
    static constexpr const char* ATLAS_MAP3_PATH = "UI/Maps/A3/atlas_adv_3";
    static constexpr const char* ATLAS_LOADING_PATH = "UI/Loading/Atlas_loading";
    static constexpr const char* ATLAS_ITEMS_PATH = "UI/Atlas_Items/Atlas_Items";
    static constexpr const char* ATLAS_MAP4_PATH = "UI/Maps/A4/atlas_map_a4";
    static constexpr const char* ATLAS_MAP5_PATH = "UI/Maps/A5/atlas_map_a5";
    static constexpr const char* ATLAS_MAP6_PATH = "UI/Maps/A6/atlas_map_a6";

    // None until an atlas is first loaded.
    std::optional<AtlasTables> AtlasSet;

    // Atlases the list keeps fully loaded stay without reloading; the others are unloaded.
    void LoadAtlasList(const std::vector<LoaderSpriteAtlas>& atlasList);
    void LoadAtlas(SpriteAtlas atlas, bool loadSprites);
    // Loads the atlas first when it is absent or only registered.
    const SpriteTable* GetAllAtlasSprites(SpriteAtlas atlas);
    platform::Sprite* GetAtlasSprite(SpriteAtlas atlas, const std::string& spriteName);
    // A filled table is never reloaded; without `loadSprites` the current one is kept.
    std::optional<SpriteTable> LoadAllAtlasSprites(SpriteAtlas atlas, bool loadSprites);
    void UnloadAtlas(SpriteAtlas atlas);
    void UnloadAllAtlasSprites(SpriteAtlas atlas);
    // Empty for an id outside the table.
    std::string GetAtlasPath(SpriteAtlas atlas);
    void UnloadUnusedAtlas(const std::vector<LoaderSpriteAtlas>& atlasList);

  private:
    void UnloadAtlasAsset(SpriteAtlas atlas);
    // True when an unused-asset sweep took the atlas's sprites since it loaded.
    bool IsCollected(SpriteAtlas atlas) const;
    // A table with sprites that are still there.
    bool IsFilled(SpriteAtlas atlas) const;

    std::map<SpriteAtlas, platform::Ref<platform::SpriteAtlas>> atlasAssets_;
};

}  // namespace Vorta
