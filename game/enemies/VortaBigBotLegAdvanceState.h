#pragma once

#include "game/enemies/VortaBigBotLegState.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The leg slides forward into place: shown, it moves along the track at its slide speed until it
// passes the leg's own depth, where it stops at that depth.
class VortaBigBotLegAdvanceState : public VortaBigBotLegState {
    PLATFORM_TYPE(VortaBigBotLegAdvanceState, VortaBigBotLegState)

  public:
    static constexpr const char* ADVANCE_TRIGGER = "Advance";

    float AdvanceSpeed = 0.f;
    platform::Ref<VortaBigBotLegEnemyController> LegController;
    // Set while it slides.
    bool IsActive = false;

    void StartActions() override;
    void Update() override;
};

}  // namespace Vorta
