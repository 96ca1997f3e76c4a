#pragma once

#include "game/track/SpecialActionsFinishLevel060.h"

namespace Vorta {

// Level 90's end, as level 60's with its own comic.
class SpecialActionsFinishLevel090 : public SpecialActionsFinishLevel060 {
    PLATFORM_TYPE(SpecialActionsFinishLevel090, SpecialActionsFinishLevel060)

  public:
    SpecialActionsFinishLevel090() : SpecialActionsFinishLevel060("UI_Cinematic_05") {}
};

}  // namespace Vorta
