/*
 * Gives level actions their shared access to the hero. Hero goes from the game manager through the
 * player manager and returns null at the first missing link; the other two helpers build on it and
 * return null or do nothing in that case.
 */
#include "game/track/SpecialActions.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/TransformationManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActions, "Vorta.SpecialActions") {
    using Vorta::SpecialActions;
    type.Field("ActionId", &SpecialActions::ActionId);
    type.Field("AffectedLevelId", &SpecialActions::AffectedLevelId);
    type.Field("IsActive", &SpecialActions::IsActive);
}

namespace Vorta {

PlexaRunnerEngine::PlayerController* SpecialActions::Hero() {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    return players ? players->PlayerController() : nullptr;
}

TransformationManager* SpecialActions::TransformationManager() {
    // The result is also null when the controller is not a VortaPlayerController, so callers must
    // check it.
    auto* hero = dynamic_cast<VortaPlayerController*>(Hero());
    return hero ? hero->TransformationManager.Get() : nullptr;
}

void SpecialActions::DisableHeroGestures() {
    if (auto* hero = Hero()) hero->DisableListenEvent();
}

}  // namespace Vorta
