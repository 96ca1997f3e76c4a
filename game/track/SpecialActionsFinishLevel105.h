#pragma once

#include "game/track/SpecialActionsFinishLevel060.h"

namespace Vorta {

// Level 105's end, as level 60's with its own comic.
class SpecialActionsFinishLevel105 : public SpecialActionsFinishLevel060 {
    PLATFORM_TYPE(SpecialActionsFinishLevel105, SpecialActionsFinishLevel060)

  public:
    SpecialActionsFinishLevel105() : SpecialActionsFinishLevel060("UI_Cinematic_06") {}
};

}  // namespace Vorta
