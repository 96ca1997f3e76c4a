#pragma once

#include "game/enemies/VortaBigBotLegState.h"
#include "platform/core/Ref.h"

namespace Vorta {

// The stomp: the leg sinks at its stomp speed until it is below the leg's own height; the first
// time, the camera shakes, sand flies and the leg stands at its stomp height. On its finish the
// sand shows and the shadow goes.
class VortaBigBotLegAttackState : public VortaBigBotLegState {
    PLATFORM_TYPE(VortaBigBotLegAttackState, VortaBigBotLegState)

  public:
    float MaxHeightLeg = 7.f;
    float AttackSpeed = 0.f;
    platform::Ref<VortaBigBotLegEnemyController> LegController;
    // Set by the first stop.
    bool isStopeed = false;

    void FinishState() override;
    void StartActions() override;
    void Update() override;
    void StopLeg();
    // Removes the whole leg; nothing without one.
    void DestroyLeg();
};

}  // namespace Vorta
