/*
 * Removes a leg that the hero has left behind. Update compares the hero's depth with this state's
 * own and destroys the controller's whole object, which LegController must name, since this state
 * does not look it up as the slide and stomp states do.
 */
#include "game/enemies/VortaBigBotLegDestroyState.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaBigBotLegEnemyController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBigBotLegDestroyState, "Vorta.VortaBigBotLegDestroyState") {
    using Vorta::VortaBigBotLegDestroyState;
    type.Field("AdvanceSpeed", &VortaBigBotLegDestroyState::AdvanceSpeed);
    type.Field("LegController", &VortaBigBotLegDestroyState::LegController);
    type.Field("IsActive", &VortaBigBotLegDestroyState::IsActive);
}

namespace Vorta {

void VortaBigBotLegDestroyState::Update() {
    PlexaRunnerEngine::PlayerManager* players = PlexaRunnerEngine::PlayerManager::Instance();
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    // With this state at z 100 the leg goes once the hero reaches 105. Without a player manager or
    // a hero nothing is removed.
    if (hero && hero->transform()->position().z >= transform()->position().z + PASSED_BY)
        DestroyLeg();
}

void VortaBigBotLegDestroyState::DestroyLeg() {
    if (LegController) platform::Object::Destroy(LegController->gameObject());
}

}  // namespace Vorta
