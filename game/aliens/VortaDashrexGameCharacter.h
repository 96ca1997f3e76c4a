#pragma once

#include "game/aliens/VortaGameCharacter.h"

namespace Vorta {

// The speed alien: it changes lane towards the side its gate stands on.
class VortaDashrexGameCharacter : public VortaGameCharacter {
    PLATFORM_TYPE(VortaDashrexGameCharacter, VortaGameCharacter)

  public:
    void CollisionWithGate(GateModuleObject* gate) override;
};

}  // namespace Vorta
