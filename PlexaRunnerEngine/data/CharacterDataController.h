#pragma once

#include <string>

#include "PlexaRunnerEngine/data/JsonDataController.h"

namespace PlexaRunnerEngine {

// Data kind 8: the character catalogue, packaged and read-only.
class CharacterDataController : public JsonDataController {
    PLATFORM_TYPE(CharacterDataController, JsonDataController)

  public:
    std::string GetDefaultDataAssetPath() const override { return "GameData/charactersdata"; }
    std::string GetJsonTag() const override { return "characters"; }
};

}  // namespace PlexaRunnerEngine
