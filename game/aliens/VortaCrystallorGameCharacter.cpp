/*
 * Hands the animator's IK pass on to the character's special skill, which does the arm work; the
 * pass does nothing while UseIkAnimations is off or when the skill is of another type.
 */
#include "game/aliens/VortaCrystallorGameCharacter.h"

#include "game/aliens/ShootTimeCharacterSkill.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaCrystallorGameCharacter, "Vorta.VortaCrystallorGameCharacter") {
    using Vorta::VortaCrystallorGameCharacter;
    type.Field("UseIkAnimations", &VortaCrystallorGameCharacter::UseIkAnimations);
    type.Method(platform::Animator::IK_MESSAGE, &VortaCrystallorGameCharacter::OnAnimatorIK);
}

namespace Vorta {

void VortaCrystallorGameCharacter::OnAnimatorIK(int /*layer*/) {
    if (!UseIkAnimations) return;
    if (auto* aiming = dynamic_cast<ShootTimeCharacterSkill*>(SpecialSkill.Get()))
        aiming->AnimatorIK();
}

}  // namespace Vorta
