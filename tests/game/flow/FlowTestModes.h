#pragma once

#include <string>

#include "PlexaRunnerEngine/core/GameplayGameMode.h"
#include "PlexaRunnerEngine/core/MapGameMode.h"

namespace Vorta::testing {

// A menu mode that starts only through a mode change and reports its start when told, as the
// real one does at the end of its start-up chain.
class MenuDouble : public PlexaRunnerEngine::MapGameMode {
    PLATFORM_TYPE(MenuDouble, PlexaRunnerEngine::MapGameMode)

    void Awake() override {}
    void StartGameMode() override;

    int starts = 0;
    double startedAt = -1.0;
};

// A run that applies the hand-over and reports its start at once.
class RunDouble : public PlexaRunnerEngine::GameplayGameMode {
    PLATFORM_TYPE(RunDouble, PlexaRunnerEngine::GameplayGameMode)

    void Awake() override {}
    void StartGameMode() override;

    int starts = 0;
};

}  // namespace Vorta::testing
