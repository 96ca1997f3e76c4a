#pragma once

#include "game/aliens/ShootCharacterSkill.h"

namespace Vorta {

// The crystal alien's shot: the plain shooting skill under its own name.
class CrystallorShootCharacterSkill : public ShootCharacterSkill {
    PLATFORM_TYPE(CrystallorShootCharacterSkill, ShootCharacterSkill)
};

}  // namespace Vorta
