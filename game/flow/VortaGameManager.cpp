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

}  // namespace Vorta
