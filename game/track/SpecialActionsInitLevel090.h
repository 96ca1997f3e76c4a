#pragma once

#include "game/track/SpecialActionsInitLevel060.h"

namespace Vorta {

// Level 90's boss, placed like level 60's.
class SpecialActionsInitLevel090 : public SpecialActionsInitLevel060 {
    PLATFORM_TYPE(SpecialActionsInitLevel090, SpecialActionsInitLevel060)

  public:
    SpecialActionsInitLevel090() : SpecialActionsInitLevel060({0.f, 3.f, 0.f}) {}
};

}  // namespace Vorta
