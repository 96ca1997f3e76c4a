#include "game/flow/VortaGameManager.h"

#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::VortaGameManager, "Vorta.VortaGameManager") {}

namespace Vorta {

void VortaGameManager::RestoreFromPreviousInstance(VortaGameManager* successor) {
    RetirePreviousInstances(successor, [successor](GameManager& previous) {
        successor->SetCurrentGameMode(previous.CurrentGameMode());
    });
}

PlexaRunnerEngine::MapGameMode* VortaGameManager::CurrentMenuGameMode() {
    if (auto* menu = dynamic_cast<PlexaRunnerEngine::MapGameMode*>(CurrentGameMode())) return menu;
    return platform::World::Current().FindObjectOfType<PlexaRunnerEngine::MapGameMode>();
}

PlexaRunnerEngine::GameplayGameMode* VortaGameManager::CurrentGameplayGameMode() {
    if (auto* gameplay = dynamic_cast<PlexaRunnerEngine::GameplayGameMode*>(CurrentGameMode()))
        return gameplay;
    return platform::World::Current().FindObjectOfType<PlexaRunnerEngine::GameplayGameMode>();
}

std::string VortaGameManager::GetCurrentLevelId() {
    auto* gameplay = CurrentGameplayGameMode();
    return gameplay ? gameplay->LevelIdToInit : std::string();
}

// The run control arrives with the game flow.
void VortaGameManager::RestartGameWithParameters(int, int) {}

void VortaGameManager::QuitLevel() {}

void VortaGameManager::LevelCompleted(const std::optional<std::vector<bool>>&) {}

}  // namespace Vorta
