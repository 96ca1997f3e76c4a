#pragma once

#include <string>

#include "PlexaRunnerEngine/data/JsonDataController.h"

namespace PlexaRunnerEngine {

// Data kind 7: the boosters, packaged and read-only.
class BoosterDataController : public JsonDataController {
    PLATFORM_TYPE(BoosterDataController, JsonDataController)

  public:
    std::string GetDefaultDataAssetPath() const override { return "GameData/gameboosterdata"; }
    std::string GetJsonTag() const override { return "boosters"; }
};

}  // namespace PlexaRunnerEngine
