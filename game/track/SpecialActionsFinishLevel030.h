#pragma once

#include "game/track/SpecialActionsFinishLevel001.h"

namespace Vorta {

// Level 30's end: the second comic, then the next level.
class SpecialActionsFinishLevel030 : public SpecialActionsFinishLevel001 {
    PLATFORM_TYPE(SpecialActionsFinishLevel030, SpecialActionsFinishLevel001)

  public:
    SpecialActionsFinishLevel030() : SpecialActionsFinishLevel001("UI_Cinematic_02") {}
};

}  // namespace Vorta
