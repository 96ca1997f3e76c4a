#pragma once

#include "game/enemies/VortaBigBotLegState.h"

namespace Vorta {

// The leg waits out of sight: leg, shadow and sand hidden.
class VortaBigBotLegIdleState : public VortaBigBotLegState {
    PLATFORM_TYPE(VortaBigBotLegIdleState, VortaBigBotLegState)

  public:
    void StartActions() override;
};

}  // namespace Vorta
