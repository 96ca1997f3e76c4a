/*
 * Feeds hero deaths into achievement progress: while events are bound, each OnPlayerDied runs the
 * handler, which credits one unit to the Die type.
 */
#include "game/progression/DieArchievementsController.h"

#include "game/hero/VortaDiePlayerState.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::DieArchievementsController, "Vorta.DieArchievementsController") {}

namespace Vorta {

void DieArchievementsController::BindEvents() {
    VortaDiePlayerState::OnPlayerDied.Subscribe(
        this, &DieArchievementsController::VortaDiePlayerState_OnPlayerDied);
}

// Names the same object and handler as BindEvents, so the two must change together.
void DieArchievementsController::UnBindEvents() {
    VortaDiePlayerState::OnPlayerDied.Unsubscribe(
        this, &DieArchievementsController::VortaDiePlayerState_OnPlayerDied);
}

void DieArchievementsController::VortaDiePlayerState_OnPlayerDied() {
    CreditType(ArchievementType::Die, 1.f);
}

}  // namespace Vorta
