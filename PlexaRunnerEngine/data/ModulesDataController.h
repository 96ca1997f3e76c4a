#pragma once

#include <string>

#include "PlexaRunnerEngine/data/JsonDataController.h"

namespace PlexaRunnerEngine {

// Data kind 2: the track modules, packaged and read-only.
class ModulesDataController : public JsonDataController {
    PLATFORM_TYPE(ModulesDataController, JsonDataController)

  public:
    std::string GetDefaultDataAssetPath() const override { return "GameData/modulesdata"; }
    std::string GetJsonTag() const override { return "modules"; }
};

}  // namespace PlexaRunnerEngine
