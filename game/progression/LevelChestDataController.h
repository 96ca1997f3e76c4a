#pragma once

#include <string>

#include "game/flow/VortaDataController.h"

namespace Vorta {

// Data kind 12: the chests linked to each level, packaged and read-only.
class LevelChestDataController : public VortaDataController {
    PLATFORM_TYPE(LevelChestDataController, VortaDataController)

  public:
    static constexpr const char* JSON_ASSET_PATH = "GameData/levelchestsdata";
    static constexpr const char* PREFABS_BASE_PATH = "LevelChests/";

    std::string GetDefaultDataAssetPath() const override { return JSON_ASSET_PATH; }
    std::string GetJsonTag() const override { return "levelchests"; }
};

}  // namespace Vorta
