#pragma once

#include "game/track/SpecialActions.h"

namespace Vorta {

// Level 2's end: straight back to the menu.
class SpecialActionsFinishLevel002 : public SpecialActions {
    PLATFORM_TYPE(SpecialActionsFinishLevel002, SpecialActions)

  public:
    bool FinishLevelAction() override;
};

}  // namespace Vorta
