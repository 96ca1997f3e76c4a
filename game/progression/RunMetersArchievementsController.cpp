/*
 * Turns the hero's reported position and the length of finished wall runs into credit for two
 * groups of achievement records. Init must have fetched the records before a report counts.
 * Distance is credited from the difference to the position of the last credit, which a mode start
 * sets back to 0.
 */
#include "game/progression/RunMetersArchievementsController.h"

#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaWallRunPlayerState.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::RunMetersArchievementsController,
                  "Vorta.RunMetersArchievementsController") {}

namespace Vorta {

using PlexaRunnerEngine::GameMode;
using PlexaRunnerEngine::PlayerController;

void RunMetersArchievementsController::BindEvents() {
    PlayerController::OnMetersUpdated.Subscribe(
        this, &RunMetersArchievementsController::PlayerController_OnMetersUpdated);
    VortaWallRunPlayerState::OnWallRunEnd.Subscribe(
        this, &RunMetersArchievementsController::VortaWallRunPlayerState_OnWallRunEnd);
    GameMode::OnGameModeStarted.Subscribe(
        this, &RunMetersArchievementsController::GameMode_OnGameModeStarted);
}

void RunMetersArchievementsController::UnBindEvents() {
    PlayerController::OnMetersUpdated.Unsubscribe(
        this, &RunMetersArchievementsController::PlayerController_OnMetersUpdated);
    VortaWallRunPlayerState::OnWallRunEnd.Unsubscribe(
        this, &RunMetersArchievementsController::VortaWallRunPlayerState_OnWallRunEnd);
    GameMode::OnGameModeStarted.Unsubscribe(
        this, &RunMetersArchievementsController::GameMode_OnGameModeStarted);
}

void RunMetersArchievementsController::Init() {
    distanceCounter = 0.f;
    metersArchievements = RecordsOfType(ArchievementType::Meters);
    metersOnWallArchievements = RecordsOfType(ArchievementType::MetersOnWall);
    isActive = !metersArchievements.empty();
}

void RunMetersArchievementsController::PlayerController_OnMetersUpdated(float position) {
    if (!isActive) return;
    // Recomputed from the last credited position at each report, not summed, so skipped reports
    // lose no distance.
    distanceCounter = position - lastDistanceCounter;
    // With a step of 10 and the last credit at 0, a position of 9.5 credits nothing and 10.4
    // credits the full 10.4; the next credit then comes from 20.4 on.
    if (distanceCounter < MinDistanceToUpdate) return;
    CreditEach(metersArchievements, distanceCounter);
    lastDistanceCounter = position;
    distanceCounter = 0.f;
}

void RunMetersArchievementsController::VortaWallRunPlayerState_OnWallRunEnd(float meters) {
    // Wall metres are credited whole, with no minimum step.
    if (isActive) CreditEach(metersOnWallArchievements, meters);
}

void RunMetersArchievementsController::GameMode_OnGameModeStarted(GameMode* /*mode*/) {
    // If the last credit stood at 500, a new run starting from 0 would give negative distances and
    // earn nothing until 510.
    lastDistanceCounter = 0.f;
}

}  // namespace Vorta
