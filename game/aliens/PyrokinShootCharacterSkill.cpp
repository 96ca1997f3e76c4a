/*
 * Brackets the inherited shot with a hand flame: UseAction lights it and ShootProjectile puts it
 * out, both through the character reference they share.
 */
#include "game/aliens/PyrokinShootCharacterSkill.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/aliens/PyrokinGameCharacter.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::PyrokinShootCharacterSkill, "Vorta.PyrokinShootCharacterSkill") {}

namespace Vorta {

void PyrokinShootCharacterSkill::UseAction() {
    ShootCharacterSkill::UseAction();
    if (auto* fire = PlayerController ? dynamic_cast<PyrokinGameCharacter*>(
                                            PlayerController->CurrentCharacter.Get())
                                      : nullptr)
        Pyrokin = fire;
    // Without a fire alien the use goes on with no flame.
    if (Pyrokin) Pyrokin->ActivateRightHand(true);
}

void PyrokinShootCharacterSkill::ShootProjectile(platform::Vector3 shotPosition,
                                                 platform::Vector3 destination) {
    ShootCharacterSkill::ShootProjectile(shotPosition, destination);
    // Put out after the inherited shot has been made.
    if (Pyrokin) Pyrokin->ActivateRightHand(false);
}

}  // namespace Vorta
