#pragma once

#include "game/hero/VortaRollPlayerState.h"

namespace Vorta {

// The merging alien's roll: a flat, small liquid body a moment into the roll, human again at
// its end.
class VortaMechlinRollPlayerState : public VortaRollPlayerState {
    PLATFORM_TYPE(VortaMechlinRollPlayerState, VortaRollPlayerState)

  public:
    static constexpr float LIQUID_DELAY = 0.2f;

    void StartState() override;
    void FinishState() override;
};

}  // namespace Vorta
