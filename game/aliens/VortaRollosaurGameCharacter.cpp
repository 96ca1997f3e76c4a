/*
 * Adds a roll-speed controller and smoke to the base character. Init readies the base before the
 * controller, a gate contact sends the hero into SuperJump, and the state sound call doubles as
 * the smoke's switch.
 */
#include "game/aliens/VortaRollosaurGameCharacter.h"

#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaRollosaurGameCharacter, "Vorta.VortaRollosaurGameCharacter") {
    using Vorta::VortaRollosaurGameCharacter;
    type.Field("SmokeParticle", &VortaRollosaurGameCharacter::SmokeParticle);
    type.Field("SpeedController", &VortaRollosaurGameCharacter::SpeedController);
}

namespace Vorta {

void VortaRollosaurGameCharacter::Init() {
    VortaGameCharacter::Init();
    if (SpeedController) SpeedController->Init();
}

void VortaRollosaurGameCharacter::CollisionWithGate(GateModuleObject* /*gate*/) {
    if (auto* hero = VortaPlayerController::Playing())
        hero->ChangeState(VortaPlayerStateEnum::SuperJump);
}

void VortaRollosaurGameCharacter::PlaySFXForState(int state) {
    // Switched apart from the base call, so the smoke follows the state even when no sound is set.
    if (SmokeParticle) SmokeParticle->SetActive(state == VortaPlayerStateEnum::Run);
    VortaGameCharacter::PlaySFXForState(state);
}

}  // namespace Vorta
