#pragma once

#include "PlexaRunnerEngine/core/GameMode.h"

namespace PlexaRunnerEngine {

// The map phase: the base start and finish.
class MapGameMode : public GameMode {
    PLATFORM_TYPE(MapGameMode, GameMode)
};

}  // namespace PlexaRunnerEngine
