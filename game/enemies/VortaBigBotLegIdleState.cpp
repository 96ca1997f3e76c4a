/*
 * Hides the parts of a waiting leg. ShowLeg later brings back the leg and its shadow, while the
 * sand stays hidden until ThrowSand.
 */
#include "game/enemies/VortaBigBotLegIdleState.h"

#include "game/enemies/VortaBigBotLegEnemyController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaBigBotLegIdleState, "Vorta.VortaBigBotLegIdleState") {}

namespace Vorta {

void VortaBigBotLegIdleState::StartActions() {
    EnemyState::StartActions();
    VortaBigBotLegEnemyController* leg = Leg();
    if (!leg) return;
    for (auto* part : {leg->LegShadow.Get(), leg->Leg.Get(), leg->SandMesh.Get()})
        if (part) part->SetActive(false);
}

}  // namespace Vorta
