#pragma once

#include "game/track/VortaCoin.h"

namespace Vorta {

// The tiny alien's hidden box: a coin that shows up with an animation.
class VortaMicronisHidenBoxModuleObject : public VortaCoin {
    PLATFORM_TYPE(VortaMicronisHidenBoxModuleObject, VortaCoin)

  public:
    void OnEnable() override;
};

}  // namespace Vorta
