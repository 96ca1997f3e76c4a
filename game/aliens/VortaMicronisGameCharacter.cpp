/*
 * Takes the hero to the underground start in timed steps after a gate contact. CollisionWithGate
 * fires the animator trigger and schedules Respawn, which moves the hero, turns the fade on and
 * schedules DisableFade to turn it off. Both steps are invoked by name, so the strings must match
 * the registered method names.
 */
#include "game/aliens/VortaMicronisGameCharacter.h"

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/hero/VortaPlayerController.h"
#include "game/ui/hud/UIHUDGameplay.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMicronisGameCharacter, "Vorta.VortaMicronisGameCharacter") {
    using Vorta::VortaMicronisGameCharacter;
    type.Field("SkillParticles", &VortaMicronisGameCharacter::SkillParticles);
    type.Method("Respawn", &VortaMicronisGameCharacter::Respawn);
    type.Method("DisableFade", &VortaMicronisGameCharacter::DisableFade);
}

namespace Vorta {

namespace {

// Null when no gameplay mode is running or its HUD is of another type; callers then go without the
// fade.
UIHUDGameplay* RunHud() {
    VortaGameManager* game = VortaGameManager::Instance();
    auto* run = game ? game->CurrentGameplayGameMode() : nullptr;
    return run ? dynamic_cast<UIHUDGameplay*>(run->UIHUDGameplay.Get()) : nullptr;
}

}  // namespace

void VortaMicronisGameCharacter::CollisionWithGate(GateModuleObject* /*gate*/) {
    VortaPlayerController* hero = VortaPlayerController::Playing();
    if (hero && hero->animator) hero->animator->SetTrigger(TRIGGER_SPECIAL_IN);
    // The delay leaves time for the triggered animation: Respawn comes 0.8 s after contact and the
    // fade is switched off 0.4 s later, at about 1.2 s.
    Invoke("Respawn", RESPAWN_DELAY);
}

void VortaMicronisGameCharacter::Respawn() {
    platform::Require(VortaGameManager::Instance())->RespawnPlayerToTag(UNDERGROUND_TAG);
    if (UIHUDGameplay* hud = RunHud()) hud->ActiveFade(true);
    Invoke("DisableFade", FADE_TIME);
}

void VortaMicronisGameCharacter::DisableFade() {
    // The HUD is looked up again instead of being kept from Respawn, since it may have gone in
    // between.
    if (UIHUDGameplay* hud = RunHud()) hud->ActiveFade(false);
}

void VortaMicronisGameCharacter::ActivateSkillParticle(bool activate) {
    if (!SkillParticles) return;
    if (activate)
        SkillParticles->Play();
    else
        SkillParticles->Stop();
}

}  // namespace Vorta
