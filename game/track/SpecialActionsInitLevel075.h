#pragma once

#include "game/track/SpecialActionsInitLevel060.h"

namespace Vorta {

// Level 75's boss, placed like level 60's.
class SpecialActionsInitLevel075 : public SpecialActionsInitLevel060 {
    PLATFORM_TYPE(SpecialActionsInitLevel075, SpecialActionsInitLevel060)

  public:
    SpecialActionsInitLevel075() : SpecialActionsInitLevel060({0.f, 3.f, 0.f}) {}
};

}  // namespace Vorta
