/*
 * Tells the data controller base where the chest catalogue lies and under which tag. The tag is
 * the same "chests" that ChestListData reads by, so the two must agree.
 */
#pragma once

#include <string>

#include "game/flow/VortaDataController.h"

namespace Vorta {

// Data kind 11: the chest catalogue, packaged and read-only.
class ChestDataController : public VortaDataController {
    PLATFORM_TYPE(ChestDataController, VortaDataController)

  public:
    static constexpr const char* JSON_ASSET_PATH = "GameData/chestsdata";
    static constexpr const char* PREFABS_BASE_PATH = "Chests/";

    std::string GetDefaultDataAssetPath() const override { return JSON_ASSET_PATH; }
    std::string GetJsonTag() const override { return "chests"; }
};

}  // namespace Vorta
