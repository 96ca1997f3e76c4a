#pragma once

#include "PlexaRunnerEngine/track/Level.h"

namespace Vorta {

// The game's authored level.
class VortaLevel : public PlexaRunnerEngine::Level {
    PLATFORM_TYPE(VortaLevel, PlexaRunnerEngine::Level)
};

}  // namespace Vorta
