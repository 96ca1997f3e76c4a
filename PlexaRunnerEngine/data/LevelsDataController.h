#pragma once

#include <string>

#include "PlexaRunnerEngine/data/JsonDataController.h"

namespace PlexaRunnerEngine {

// Data kind 1: the levels, packaged and read-only.
class LevelsDataController : public JsonDataController {
    PLATFORM_TYPE(LevelsDataController, JsonDataController)

  public:
    std::string GetDefaultDataAssetPath() const override { return "GameData/levelsdata"; }
    std::string GetJsonTag() const override { return "levels"; }
};

}  // namespace PlexaRunnerEngine
