#pragma once

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/MapGameMode.h"

namespace Vorta {

// The game's registry of managers; on first access it takes the framework registry's place.
class VortaGameManager : public PlexaRunnerEngine::GameManager {
    PLATFORM_TYPE(VortaGameManager, PlexaRunnerEngine::GameManager)

  public:
    static VortaGameManager* Instance() { return TakeOver<VortaGameManager>(); }
    static void RestoreFromPreviousInstance(VortaGameManager* successor);

    // The current mode when it is the menu mode, else the menu mode found in the scene.
    PlexaRunnerEngine::MapGameMode* CurrentMenuGameMode();
};

}  // namespace Vorta
