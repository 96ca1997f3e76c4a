#pragma once

#include "game/aliens/PyrokinGameCharacter.h"
#include "game/aliens/ShootCharacterSkill.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The fire alien's fireball: the flame in its right hand burns from the use until the shot.
class PyrokinShootCharacterSkill : public ShootCharacterSkill {
    PLATFORM_TYPE(PyrokinShootCharacterSkill, ShootCharacterSkill)

  public:
    // Taken at each use when the current character is the fire alien.
    platform::Ref<PyrokinGameCharacter> Pyrokin;

    void UseAction() override;
    void ShootProjectile(platform::Vector3 shotPosition, platform::Vector3 destination) override;
};

}  // namespace Vorta
