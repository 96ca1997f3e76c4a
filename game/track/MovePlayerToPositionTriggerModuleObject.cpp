/*
 * Moves the hero to the underground exit in timed steps. LaunchTrigger starts his animation and
 * schedules Respawn, which moves him, turns the fade on and schedules DisableFade. Invoke takes
 * both later steps by name, so they are registered as methods here. With the delays below the move
 * comes 1 s after the trigger and the fade is switched off at about 1.4 s.
 */
#include "game/track/MovePlayerToPositionTriggerModuleObject.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MovePlayerToPositionTriggerModuleObject,
                  "Vorta.MovePlayerToPositionTriggerModuleObject") {
    using Vorta::MovePlayerToPositionTriggerModuleObject;
    type.Method("Respawn", &MovePlayerToPositionTriggerModuleObject::Respawn);
    type.Method("DisableFade", &MovePlayerToPositionTriggerModuleObject::DisableFade);
}

namespace Vorta {

namespace {

constexpr float kDiveTime = 1.f;
constexpr float kFadeTime = 0.4f;

// Null unless a gameplay mode is current and its HUD is a UIHUDGameplay.
UIHUDGameplay* RunHud() {
    VortaGameManager* game = VortaGameManager::Instance();
    VortaGameplayGameMode* gameplay = game ? game->CurrentGameplayGameMode() : nullptr;
    return gameplay ? dynamic_cast<UIHUDGameplay*>(gameplay->UIHUDGameplay.Get()) : nullptr;
}

}  // namespace

void MovePlayerToPositionTriggerModuleObject::LaunchTrigger() {
    VortaGameManager* game = VortaGameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    PlexaRunnerEngine::PlayerController* hero = players ? players->PlayerController() : nullptr;
    if (hero && hero->animator) hero->animator->SetTrigger(SPECIAL_OUT_TRIGGER);
    // Scheduled even without a hero or animator; only the animation is skipped then.
    Invoke("Respawn", kDiveTime);
}

void MovePlayerToPositionTriggerModuleObject::Respawn() {
    // The game manager is required for the move, the HUD is not: without it just the fade is
    // missing.
    platform::Require(VortaGameManager::Instance())->RespawnPlayerToTag(END_UNDERGROUND_TAG);
    if (UIHUDGameplay* hud = RunHud()) hud->ActiveFade(true);
    Invoke("DisableFade", kFadeTime);
}

void MovePlayerToPositionTriggerModuleObject::DisableFade() {
    if (UIHUDGameplay* hud = RunHud()) hud->ActiveFade(false);
}

}  // namespace Vorta
