#pragma once

#include "game/track/GateModuleObject.h"

namespace Vorta {

// The tiny alien's gate.
class MicronisGateModuleObject : public GateModuleObject {
    PLATFORM_TYPE(MicronisGateModuleObject, GateModuleObject)
};

}  // namespace Vorta
