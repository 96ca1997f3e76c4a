#pragma once

#include "game/enemies/VortaBigBotBossLandingState.h"

namespace Vorta {

// The beaten robot comes down with its dead explosions.
class VortaBigBotBossDeadlyLandingState : public VortaBigBotBossLandingState {
    PLATFORM_TYPE(VortaBigBotBossDeadlyLandingState, VortaBigBotBossLandingState)

  public:
    void StartActions() override;
};

}  // namespace Vorta
