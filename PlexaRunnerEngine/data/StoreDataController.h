#pragma once

#include <string>

#include "PlexaRunnerEngine/data/JsonDataController.h"

namespace PlexaRunnerEngine {

// Data kind 5: the store catalogue, packaged and read-only.
class StoreDataController : public JsonDataController {
    PLATFORM_TYPE(StoreDataController, JsonDataController)

  public:
    std::string GetDefaultDataAssetPath() const override { return "GameData/storedata"; }
    std::string GetJsonTag() const override { return "storedata"; }
};

}  // namespace PlexaRunnerEngine
