#pragma once

#include "game/aliens/RageCharacterSkill.h"

namespace Vorta {

// The rolling alien's rage: it also sets off at once at the hero's top speed.
class RollosaurCharacterSkill : public RageCharacterSkill {
    PLATFORM_TYPE(RollosaurCharacterSkill, RageCharacterSkill)

  public:
    // The speed is set before the rage restarts the run, whose start then applies its own speed
    // rules; the speed from before the rage does not come back when it ends.
    void SetRageActive(bool value) override;
};

}  // namespace Vorta
