#include "game/track/SpecialActionsInitLevel010.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel010, "Vorta.SpecialActionsInitLevel010") {}

namespace Vorta {

void SpecialActionsInitLevel010::StartLevelAction() {
    PlexaRunnerEngine::PlayerManager* players = VortaGameManager::Instance()->PlayerManager();
    if (auto* hero = players ? players->PlayerController() : nullptr) hero->DisableListenEvent();
}

}  // namespace Vorta
