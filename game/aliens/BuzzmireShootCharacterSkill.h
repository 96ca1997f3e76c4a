#pragma once

#include "game/aliens/ShootCharacterSkill.h"

namespace Vorta {

// The flying alien's shot: one projectile for every enemy in the box below and ahead on the
// right of the hero, with no obstacle test, all leaving after the one delay; nobody there: one
// straight shot.
class BuzzmireShootCharacterSkill : public ShootCharacterSkill {
    PLATFORM_TYPE(BuzzmireShootCharacterSkill, ShootCharacterSkill)

  public:
    void UseAction() override;
};

}  // namespace Vorta
