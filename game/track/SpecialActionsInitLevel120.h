#pragma once

#include "game/track/SpecialActionsInitLevel060.h"

namespace Vorta {

// Level 120's boss, placed like level 60's.
class SpecialActionsInitLevel120 : public SpecialActionsInitLevel060 {
    PLATFORM_TYPE(SpecialActionsInitLevel120, SpecialActionsInitLevel060)

  public:
    SpecialActionsInitLevel120() : SpecialActionsInitLevel060({0.f, 3.f, 0.f}) {}
};

}  // namespace Vorta
