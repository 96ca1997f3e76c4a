/*
 * Switches the alien's flames by activating and deactivating their particle objects. Attack flames
 * are chosen by the direction of the strike and put out together, while the double jump's pair is
 * lit as a unit. Every switch goes through Show, which passes over a missing effect.
 */
#include "game/aliens/PyrokinGameCharacter.h"

#include "game/hero/VortaPlayerController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::PyrokinGameCharacter, "Vorta.PyrokinGameCharacter") {
    using Vorta::PyrokinGameCharacter;
    type.Field("LeftHandParticle", &PyrokinGameCharacter::LeftHandParticle);
    type.Field("RightHandParticle", &PyrokinGameCharacter::RightHandParticle);
    type.Field("DropAttackParticle", &PyrokinGameCharacter::DropAttackParticle);
    type.Field("LeftHandDoubleJump", &PyrokinGameCharacter::LeftHandDoubleJump);
    type.Field("RightHandDoubleJump", &PyrokinGameCharacter::RightHandDoubleJump);
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

namespace {

void Show(platform::ParticleSystem* effect, bool active) {
    if (effect) effect->gameObject()->SetActive(active);
}

}  // namespace

void PyrokinGameCharacter::ActivateAttackEffects(ChangeLaneDirection direction, bool activate) {
    // The direction is ignored when putting out, so the caller need not remember which flame it
    // lit.
    if (!activate) {
        ActivateLeftHand(false);
        ActivateRightHand(false);
        ActivateDropEffect(false);
        return;
    }
    // Lighting one effect does not put out another: a Right followed by a Left without an off
    // between them leaves both hands burning.
    switch (direction) {
        case ChangeLaneDirection::Right:
            ActivateLeftHand(true);
            break;
        case ChangeLaneDirection::Left:
            ActivateRightHand(true);
            break;
        case ChangeLaneDirection::None:
            ActivateDropEffect(true);
            break;
        default:
            break;
    }
}

void PyrokinGameCharacter::ActivateDoubleJumpEffects(bool activate) {
    if (activate) {
        // Both flames or neither: with one missing, the other stays unlit.
        if (!LeftHandDoubleJump || !RightHandDoubleJump) return;
        Show(LeftHandDoubleJump.Get(), true);
        Show(RightHandDoubleJump.Get(), true);
        return;
    }
    // The flames are moved to the hero before they are hidden. With no hero playing they keep
    // their parent and are still hidden below.
    if (VortaPlayerController* hero = VortaPlayerController::Playing()) {
        for (platform::ParticleSystem* flame :
             {LeftHandDoubleJump.Get(), RightHandDoubleJump.Get()})
            if (flame) flame->transform()->SetParent(hero->transform());
    }
    // Unlike lighting, this handles the two separately, so a single flame is hidden too.
    Show(LeftHandDoubleJump.Get(), false);
    Show(RightHandDoubleJump.Get(), false);
}

void PyrokinGameCharacter::ActivateRightHand(bool activate) {
    Show(RightHandParticle.Get(), activate);
}

void PyrokinGameCharacter::ActivateLeftHand(bool activate) {
    Show(LeftHandParticle.Get(), activate);
}

void PyrokinGameCharacter::ActivateDropEffect(bool activate) {
    Show(DropAttackParticle.Get(), activate);
}

}  // namespace Vorta
