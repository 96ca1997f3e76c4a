#pragma once

#include "game/aliens/VortaGameCharacter.h"

namespace Vorta {

// The crystal alien: it aims its crystal shots with its arms.
class VortaCrystallorGameCharacter : public VortaGameCharacter {
    PLATFORM_TYPE(VortaCrystallorGameCharacter, VortaGameCharacter)

  public:
    // The arms follow the aiming skill's target.
    bool UseIkAnimations = false;

    // The animator's IK pass: the aiming skill, when it is this character's, sets the goals.
    void OnAnimatorIK(int layer);
};

}  // namespace Vorta
