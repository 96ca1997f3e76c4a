#pragma once

#include "game/track/SpecialActionsInitLevel060.h"

namespace Vorta {

// Level 105's boss, placed like level 60's.
class SpecialActionsInitLevel105 : public SpecialActionsInitLevel060 {
    PLATFORM_TYPE(SpecialActionsInitLevel105, SpecialActionsInitLevel060)

  public:
    SpecialActionsInitLevel105() : SpecialActionsInitLevel060({4.5f, 3.f, 0.f}) {}
};

}  // namespace Vorta
