#pragma once

#include "PlexaRunnerEngine/data/GameSettingsDataController.h"

namespace Vorta {

// The game's settings controller, data kind 0.
class VortaGameSettingsDataController : public PlexaRunnerEngine::GameSettingsDataController {
    PLATFORM_TYPE(VortaGameSettingsDataController, PlexaRunnerEngine::GameSettingsDataController)
};

}  // namespace Vorta
