#pragma once

#include "game/track/SpecialActionsFinishLevel001.h"

namespace Vorta {

// A boss level's end: the comic and the next level while that level is open, else the map
// with the news that there are no more levels.
class SpecialActionsFinishLevel060 : public SpecialActionsFinishLevel001 {
    PLATFORM_TYPE(SpecialActionsFinishLevel060, SpecialActionsFinishLevel001)

  public:
    SpecialActionsFinishLevel060() : SpecialActionsFinishLevel001("UI_Cinematic_03") {}
    bool FinishLevelAction() override;

  protected:
    using SpecialActionsFinishLevel001::SpecialActionsFinishLevel001;
};

}  // namespace Vorta
