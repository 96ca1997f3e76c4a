/*
 * Turns every OnAvoided event into a credit of 1 for the AvoidEnemies achievements. BindEvents
 * attaches the handler to the static event and UnBindEvents detaches the same pair, so events
 * count only between the two calls. The avoided object itself is ignored.
 */
#include "game/progression/AvoidEnemiesArchievementController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::AvoidEnemiesArchievementController,
                  "Vorta.AvoidEnemiesArchievementController") {}

namespace Vorta {

void AvoidEnemiesArchievementController::BindEvents() {
    PlexaRunnerEngine::DestructibleObject::OnAvoided.Subscribe(
        this, &AvoidEnemiesArchievementController::DestructibleObject_OnAvoided);
}

void AvoidEnemiesArchievementController::UnBindEvents() {
    PlexaRunnerEngine::DestructibleObject::OnAvoided.Unsubscribe(
        this, &AvoidEnemiesArchievementController::DestructibleObject_OnAvoided);
}

void AvoidEnemiesArchievementController::DestructibleObject_OnAvoided(
    PlexaRunnerEngine::DestructibleObject* /*avoided*/) {
    CreditType(ArchievementType::AvoidEnemies, 1.f);
}

}  // namespace Vorta
