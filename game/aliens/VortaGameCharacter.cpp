#include "game/aliens/VortaGameCharacter.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaGameCharacter, "Vorta.VortaGameCharacter") {
    using Vorta::VortaGameCharacter;
    type.Field("DropAttackEffect", &VortaGameCharacter::DropAttackEffect);
    type.Field("Shiftcore", &VortaGameCharacter::Shiftcore);
}

namespace Vorta {

void VortaGameCharacter::ActiveDropAttackEffect(bool active) {
    if (DropAttackEffect) DropAttackEffect->SetActive(active);
}

}  // namespace Vorta
