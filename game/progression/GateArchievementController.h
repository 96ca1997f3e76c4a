#pragma once

#include "game/progression/ArchievementController.h"

namespace Vorta {

// Counts gates: each one once into "ActivateGate_Total", and into every gate record whose id
// names the hero's current character in any letter case. The records are those of the
// catalogue at Init; without a current character only the total counts.
class GateArchievementController : public ArchievementController {
    PLATFORM_TYPE(GateArchievementController, ArchievementController)

  public:
    static constexpr const char* TOTAL_GATE_ARCHIVEMENT_ID = "ActivateGate_Total";
    static constexpr const char* GATE_ARCHIVEMENT_ID = "ActivateGate_";

    Records gateAchievements;

    void BindEvents() override;
    void UnBindEvents() override;
    void Init() override;
    virtual void GateModuleObject_OnGateActivated();
};

}  // namespace Vorta
