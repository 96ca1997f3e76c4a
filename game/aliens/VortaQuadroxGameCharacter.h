#pragma once

#include "game/aliens/VortaGameCharacter.h"

namespace Vorta {

// The four-armed alien: it smashes through its gates.
class VortaQuadroxGameCharacter : public VortaGameCharacter {
    PLATFORM_TYPE(VortaQuadroxGameCharacter, VortaGameCharacter)

  public:
    void CollisionWithGate(GateModuleObject* gate) override;
};

}  // namespace Vorta
