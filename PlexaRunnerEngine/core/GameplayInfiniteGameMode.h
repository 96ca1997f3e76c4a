#pragma once

#include "PlexaRunnerEngine/core/GameplayGameMode.h"

namespace PlexaRunnerEngine {

// An endless run; it behaves exactly as a run.
class GameplayInfiniteGameMode : public GameplayGameMode {
    PLATFORM_TYPE(GameplayInfiniteGameMode, GameplayGameMode)
};

}  // namespace PlexaRunnerEngine
