#pragma once

#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/PlayerPrefDataController.h"

namespace PlexaRunnerEngine {

// Data kind 0: the player's settings, kept in a preference alone.
class GameSettingsDataController : public PlayerPrefDataController {
    PLATFORM_TYPE(GameSettingsDataController, PlayerPrefDataController)

  public:
    // Never read: the settings have no packaged text.
    static constexpr std::string_view JSON_ASSET_PATH = "GameData/gamedata";

    std::string GetDefaultDataAssetPath() const override { return std::string(JSON_ASSET_PATH); }
    std::string GetJsonTag() const override { return "game_settings"; }
};

}  // namespace PlexaRunnerEngine
