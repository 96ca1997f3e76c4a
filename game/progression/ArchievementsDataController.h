/*
 * Tells the base data controller which asset holds the achievement catalogue and which tag it is
 * stored under.
 */
#pragma once

#include <string>

#include "game/flow/VortaDataController.h"

namespace Vorta {

// Data kind 13: the achievement catalogue, packaged and read-only.
class ArchievementsDataController : public VortaDataController {
    PLATFORM_TYPE(ArchievementsDataController, VortaDataController)

  public:
    static constexpr const char* JSON_ASSET_PATH = "GameData/archievementsdata";
    static constexpr const char* PREFABS_BASE_PATH = "Archievements/";

    std::string GetDefaultDataAssetPath() const override { return JSON_ASSET_PATH; }
    // The same text as JSON_SECTION_TAG in ArchievementsListData, which names the outer level.
    std::string GetJsonTag() const override { return "achievements"; }
};

}  // namespace Vorta
