#pragma once

#include "game/track/SpecialActionsFinishLevel060.h"

namespace Vorta {

// Level 75's end, as level 60's with its own comic.
class SpecialActionsFinishLevel075 : public SpecialActionsFinishLevel060 {
    PLATFORM_TYPE(SpecialActionsFinishLevel075, SpecialActionsFinishLevel060)

  public:
    SpecialActionsFinishLevel075() : SpecialActionsFinishLevel060("UI_Cinematic_04") {}
};

}  // namespace Vorta
