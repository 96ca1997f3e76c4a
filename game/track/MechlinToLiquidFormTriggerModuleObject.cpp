/*
 * Calls LiquidTransform on the hero's current character when that is the Mechlin one. A missing
 * manager, hero or character ends the trigger without effect.
 */
#include "game/track/MechlinToLiquidFormTriggerModuleObject.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/MechlinGameCharacter.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(Vorta::MechlinToLiquidFormTriggerModuleObject,
                  "Vorta.MechlinToLiquidFormTriggerModuleObject") {}

namespace Vorta {

void MechlinToLiquidFormTriggerModuleObject::LaunchTrigger() {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    PlexaRunnerEngine::GameCharacter* character = hero ? hero->CurrentCharacter.Get() : nullptr;
    // The id decides first and the cast then gives access to LiquidTransform, so a character with
    // this id but of another class is left alone.
    if (!character || character->Id != MechlinGameCharacter::MECHLIN_ID) return;
    if (auto* alien = dynamic_cast<MechlinGameCharacter*>(character))
        alien->LiquidTransform(0.f, platform::Zero);
}

}  // namespace Vorta
