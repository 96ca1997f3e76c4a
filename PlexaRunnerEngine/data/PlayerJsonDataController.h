/*
 * Sets the player record apart from other JSON data sets by overriding two strings of the base
 * class: the asset path of its text and its tag.
 */
#pragma once

#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/JsonDataController.h"

namespace PlexaRunnerEngine {

// Data kind 4 read from its packaged text.
class PlayerJsonDataController : public JsonDataController {
    PLATFORM_TYPE(PlayerJsonDataController, JsonDataController)

  public:
    static constexpr std::string_view JSON_ASSET_PATH = "GameData/playerdata";

    // Copies the view into a new string on each call.
    std::string GetDefaultDataAssetPath() const override { return std::string(JSON_ASSET_PATH); }
    std::string GetJsonTag() const override { return "player"; }
};

}  // namespace PlexaRunnerEngine
