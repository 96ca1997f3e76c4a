/*
 * Feeds three static hero events into achievement credit. While bound, a jump's start is credited
 * as one, and the enemy and obstacle counts are passed on as they arrive. No state is kept here,
 * so the handlers don't depend on one another's order.
 */
#include "game/progression/JumpArchievementsController.h"

#include "game/hero/VortaJumpPlayerState.h"
#include "game/hero/VortaPlayerJumpController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::JumpArchievementsController, "Vorta.JumpArchievementsController") {}

namespace Vorta {

void JumpArchievementsController::BindEvents() {
    VortaJumpPlayerState::OnJumpStarted.Subscribe(
        this, &JumpArchievementsController::VortaJumpPlayerState_OnJumpStarted);
    VortaPlayerJumpController::OnJumpEnemies.Subscribe(
        this, &JumpArchievementsController::VortaPlayerJumpController_OnJumpEnemies);
    VortaPlayerJumpController::OnJumpObstacles.Subscribe(
        this, &JumpArchievementsController::VortaPlayerJumpController_OnJumpObstacles);
}

// Each Unsubscribe names the same object and method as its Subscribe; a pair left out here would
// leave that handler subscribed to a static event.
void JumpArchievementsController::UnBindEvents() {
    VortaJumpPlayerState::OnJumpStarted.Unsubscribe(
        this, &JumpArchievementsController::VortaJumpPlayerState_OnJumpStarted);
    VortaPlayerJumpController::OnJumpEnemies.Unsubscribe(
        this, &JumpArchievementsController::VortaPlayerJumpController_OnJumpEnemies);
    VortaPlayerJumpController::OnJumpObstacles.Unsubscribe(
        this, &JumpArchievementsController::VortaPlayerJumpController_OnJumpObstacles);
}

void JumpArchievementsController::VortaJumpPlayerState_OnJumpStarted() {
    CreditType(ArchievementType::Jump, 1.f);
}

// The whole count goes in one credit: three enemies passed over give 3.0, not three calls of 1.
void JumpArchievementsController::VortaPlayerJumpController_OnJumpEnemies(int count) {
    CreditType(ArchievementType::JumpEnemy, static_cast<float>(count));
}

void JumpArchievementsController::VortaPlayerJumpController_OnJumpObstacles(int count) {
    CreditType(ArchievementType::JumpObstacle, static_cast<float>(count));
}

}  // namespace Vorta
