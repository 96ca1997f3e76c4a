#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameplayGameMode.h"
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
    // The current mode when it is the gameplay mode, else the one found in the scene.
    PlexaRunnerEngine::GameplayGameMode* CurrentGameplayGameMode();

    std::string GetCurrentLevelId();
    void RestartGameWithParameters(int sectionToOpen, int popUpToOpen);
    void QuitLevel();
    void LevelCompleted(const std::optional<std::vector<bool>>& completedWinConditions);
};

}  // namespace Vorta
