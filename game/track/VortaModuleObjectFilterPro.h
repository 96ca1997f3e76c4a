#pragma once

#include "game/track/VortaModuleObjectFilter.h"

namespace Vorta {

// Placed like the game filter it derives from.
class VortaModuleObjectFilterPro : public VortaModuleObjectFilter {
    PLATFORM_TYPE(VortaModuleObjectFilterPro, VortaModuleObjectFilter)
};

}  // namespace Vorta
