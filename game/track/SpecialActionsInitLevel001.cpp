#include "game/track/SpecialActionsInitLevel001.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel001, "Vorta.SpecialActionsInitLevel001") {
    using Vorta::SpecialActionsInitLevel001;
    type.Field("ShiftcoreHUDName", &SpecialActionsInitLevel001::ShiftcoreHUDName);
    type.Field("Hud", &SpecialActionsInitLevel001::Hud);
}

namespace Vorta {

void SpecialActionsInitLevel001::StartLevelAction() {
    if (Hud) Hud->HideShiftcore(true, true, false);
    PlexaRunnerEngine::PlayerManager* players = VortaGameManager::Instance()->PlayerManager();
    if (auto* hero = players ? players->PlayerController() : nullptr) hero->DisableListenEvent();
}

}  // namespace Vorta
