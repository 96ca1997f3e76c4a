#pragma once

#include <string>

#include "game/flow/VortaDataController.h"

namespace Vorta {

// Data kind 10: the wrist device's level table, packaged and read-only.
class ShiftcoreDataController : public VortaDataController {
    PLATFORM_TYPE(ShiftcoreDataController, VortaDataController)

  public:
    static constexpr const char* JSON_ASSET_PATH = "GameData/shiftcoreData";
    static constexpr const char* PREFABS_BASE_PATH = "Shiftcore/";

    std::string GetDefaultDataAssetPath() const override { return JSON_ASSET_PATH; }
    std::string GetJsonTag() const override { return "shiftcore"; }
};

}  // namespace Vorta
