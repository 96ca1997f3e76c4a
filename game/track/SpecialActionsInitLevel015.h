#pragma once

#include "game/track/SpecialActions.h"

namespace Vorta {

// Level 15's start: the device recharges in the level's own time.
class SpecialActionsInitLevel015 : public SpecialActions {
    PLATFORM_TYPE(SpecialActionsInitLevel015, SpecialActions)

  public:
    float NewRechargeTime = 20.f;

    void StartLevelAction() override;
};

}  // namespace Vorta
