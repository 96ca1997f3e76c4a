/*
 * Adds the record's quantity to the hero's lives on use and subtracts it on disable. Both reach
 * the hero through the game manager and do nothing without a hero or a record.
 */
#include "game/hero/ShieldBooster.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ShieldBooster, "Vorta.ShieldBooster") {}

namespace Vorta {

namespace {

PlexaRunnerEngine::PlayerController* Hero() {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    return players ? players->PlayerController() : nullptr;
}

}  // namespace

void ShieldBooster::UseBooster() {
    auto* hero = Hero();
    if (!hero || !HasRecord()) return;
    hero->Data.Lives += Data->Quantity;
    isActive = true;
}

void ShieldBooster::DisableBooster() {
    auto* hero = Hero();
    if (!hero || !HasRecord()) return;
    // Quantity is read again here, so the record must not change in between: 1 life plus 2 is 3,
    // then 1 again.
    hero->Data.Lives -= Data->Quantity;
    isActive = false;
}

}  // namespace Vorta
