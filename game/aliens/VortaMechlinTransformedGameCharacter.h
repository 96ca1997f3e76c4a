#pragma once

#include "game/aliens/MechlinGameCharacter.h"

namespace Vorta {

// A form the merging alien took from a machine.
class VortaMechlinTransformedGameCharacter : public MechlinGameCharacter {
    PLATFORM_TYPE(VortaMechlinTransformedGameCharacter, MechlinGameCharacter)

  public:
    // The form runs on through its gate as it is: the hero's state goes back to the run.
    void CollisionWithGate(GateModuleObject* gate) override;
};

}  // namespace Vorta
