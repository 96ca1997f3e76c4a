/*
 * Plays a footprint effect for the left or right foot and hides it after `FOOTPRINT_TIME`. Each
 * show operation looks up the hero's current character afresh, plays the effect by name, remembers
 * the particle system and schedules the matching hide operation with `Invoke`.
 */
#include "game/aliens/FootprintFXController.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::FootprintFXController, "Vorta.FootprintFXController") {
    using Vorta::FootprintFXController;
    type.Field("FootprintLeftFXName", &FootprintFXController::FootprintLeftFXName);
    type.Field("FootprintRightFXName", &FootprintFXController::FootprintRightFXName);
    // The hide names are repeated as strings in the `Invoke` calls below, so a renamed method has
    // to change in both places.
    type.Method("ShowLeftFootprint", &FootprintFXController::ShowLeftFootprint);
    type.Method("HideLeftFootprint", &FootprintFXController::HideLeftFootprint);
    type.Method("ShowRightFootprint", &FootprintFXController::ShowRightFootprint);
    type.Method("HideRightFootprint", &FootprintFXController::HideRightFootprint);
}

namespace Vorta {

void FootprintFXController::ShowLeftFootprint() {
    // When nothing was played, the remembered effect stays as it was and no hiding is scheduled.
    if (platform::ParticleSystem* particles = ShowFootprint(FootprintLeftFXName)) {
        ParticlesLeft = particles;
        Invoke("HideLeftFootprint", FOOTPRINT_TIME);
    }
}

void FootprintFXController::HideLeftFootprint() {
    Hide(ParticlesLeft.Get());
}

void FootprintFXController::ShowRightFootprint() {
    if (platform::ParticleSystem* particles = ShowFootprint(FootprintRightFXName)) {
        ParticlesRight = particles;
        Invoke("HideRightFootprint", FOOTPRINT_TIME);
    }
}

void FootprintFXController::HideRightFootprint() {
    Hide(ParticlesRight.Get());
}

platform::ParticleSystem* FootprintFXController::ShowFootprint(const std::string& footprintName) {
    const VortaPlayerController* hero = VortaPlayerController::Playing();
    const auto* character = hero ? hero->CurrentCharacter.Get() : nullptr;
    // Overwritten on each call, with null too, so a controller of an earlier character is not used
    // after a change.
    Controller = character ? character->ParticlesController.Get() : nullptr;
    return Controller ? Controller->PlayParticle(footprintName) : nullptr;
}

void FootprintFXController::Hide(platform::ParticleSystem* particles) {
    // The object is only switched off, not destroyed.
    if (particles) particles->gameObject()->SetActive(false);
}

}  // namespace Vorta
