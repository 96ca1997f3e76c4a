#pragma once

#include "game/enemies/VortaBigBotLegState.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The leg's end: once the hero is 5 past this state, the leg named on the template is removed.
// It starts silently; without a leg named it removes nothing.
class VortaBigBotLegDestroyState : public VortaBigBotLegState {
    PLATFORM_TYPE(VortaBigBotLegDestroyState, VortaBigBotLegState)

  public:
    static constexpr float PASSED_BY = 5.f;

    // Carried by the templates; not read.
    float AdvanceSpeed = 0.f;
    // Set on the template.
    platform::Ref<VortaBigBotLegEnemyController> LegController;
    // Carried by the templates; not read.
    bool IsActive = false;

    void StartActions() override {}
    void Update() override;
    void DestroyLeg();
};

}  // namespace Vorta
