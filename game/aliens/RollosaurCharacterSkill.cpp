/*
 * Puts the hero at his configured maximum velocity when the rage is switched on, then passes
 * either value on to the base rage; switching off writes no speed here.
 */
#include "game/aliens/RollosaurCharacterSkill.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::RollosaurCharacterSkill, "Vorta.RollosaurCharacterSkill") {}

namespace Vorta {

void RollosaurCharacterSkill::SetRageActive(bool value) {
    if (value && PlayerController && PlayerController->Config)
        PlayerController->Data.CurrentSpeed = PlayerController->Config->MoveConfig.MaxVelocity;
    RageCharacterSkill::SetRageActive(value);
}

}  // namespace Vorta
