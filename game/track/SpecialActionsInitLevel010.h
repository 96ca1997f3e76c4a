#pragma once

#include "game/track/SpecialActions.h"

namespace Vorta {

// Level 10's start: the hero waits for the tutorial before he reacts to gestures, and the
// device recharges in a fixed time.
class SpecialActionsInitLevel010 : public SpecialActions {
    PLATFORM_TYPE(SpecialActionsInitLevel010, SpecialActions)

  public:
    void StartLevelAction() override;

  private:
    static constexpr float kRechargeTime = 10.f;
};

}  // namespace Vorta
