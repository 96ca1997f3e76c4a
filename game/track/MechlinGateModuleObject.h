#pragma once

#include "game/track/GateModuleObject.h"

namespace Vorta {

// The machine-merging alien's gate.
class MechlinGateModuleObject : public GateModuleObject {
    PLATFORM_TYPE(MechlinGateModuleObject, GateModuleObject)
};

}  // namespace Vorta
