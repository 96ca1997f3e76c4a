#pragma once

#include <string>

#include "PlexaRunnerEngine/data/JsonDataController.h"

namespace PlexaRunnerEngine {

// Data kind 6: the items, packaged and read-only.
class ItemsDataController : public JsonDataController {
    PLATFORM_TYPE(ItemsDataController, JsonDataController)

  public:
    std::string GetDefaultDataAssetPath() const override { return "GameData/itemsdata"; }
    std::string GetJsonTag() const override { return "items"; }
};

}  // namespace PlexaRunnerEngine
