#pragma once

#include "game/enemies/VortaBigBotBossAdvanceState.h"

namespace Vorta {

// The beaten robot's flight: an advance without thrust, with its dead explosions.
class VortaBigBotBossDeadlyAdvanceState : public VortaBigBotBossAdvanceState {
    PLATFORM_TYPE(VortaBigBotBossDeadlyAdvanceState, VortaBigBotBossAdvanceState)

  public:
    void StartActions() override;
};

}  // namespace Vorta
