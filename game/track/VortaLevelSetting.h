#pragma once

#include "PlexaRunnerEngine/track/LevelSetting.h"

namespace Vorta {

// The game's authored level setting.
class VortaLevelSetting : public PlexaRunnerEngine::LevelSetting {
    PLATFORM_TYPE(VortaLevelSetting, PlexaRunnerEngine::LevelSetting)
};

}  // namespace Vorta
