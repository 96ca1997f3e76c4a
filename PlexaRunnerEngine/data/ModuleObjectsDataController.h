#pragma once

#include <string>

#include "PlexaRunnerEngine/data/JsonDataController.h"

namespace PlexaRunnerEngine {

// Data kind 3: the track objects, packaged and read-only.
class ModuleObjectsDataController : public JsonDataController {
    PLATFORM_TYPE(ModuleObjectsDataController, JsonDataController)

  public:
    std::string GetDefaultDataAssetPath() const override { return "GameData/moduleobjectsdata"; }
    std::string GetJsonTag() const override { return "module_objects"; }
};

}  // namespace PlexaRunnerEngine
