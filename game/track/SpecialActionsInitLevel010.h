#pragma once

#include "game/track/SpecialActions.h"

namespace Vorta {

// Level 10's start: the hero waits for the tutorial before he reacts to gestures.
class SpecialActionsInitLevel010 : public SpecialActions {
    PLATFORM_TYPE(SpecialActionsInitLevel010, SpecialActions)

  public:
    void StartLevelAction() override;
};

}  // namespace Vorta
