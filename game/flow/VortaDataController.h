#pragma once

#include "PlexaRunnerEngine/data/JsonDataController.h"

namespace Vorta {

// Base of the controllers of the game's own packaged data kinds (9 to 13).
class VortaDataController : public PlexaRunnerEngine::JsonDataController {
    PLATFORM_TYPE(VortaDataController, PlexaRunnerEngine::JsonDataController)
};

}  // namespace Vorta
