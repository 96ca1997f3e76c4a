/*
 * Turns the player's running distance into mission progress: each update is rounded, kept in
 * CollectedValue and copied to MissionState before CheckMissionState runs.
 */
#include "game/progression/MetersMissionController.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/progression/VortaWinConditionType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MetersMissionController, "Vorta.MetersMissionController") {}

namespace Vorta {

using PlexaRunnerEngine::PlayerController;

void MetersMissionController::BindEvents() {
    PlayerController::OnMetersUpdated.Subscribe(this,
                                                &MetersMissionController::HandleOnMetersUpdated);
}

// Object and method must be the same pair as in BindEvents for the subscription to be found.
void MetersMissionController::UnBindEvents() {
    PlayerController::OnMetersUpdated.Unsubscribe(this,
                                                  &MetersMissionController::HandleOnMetersUpdated);
}

bool MetersMissionController::IsValidMissionType(int missionType) {
    return missionType == static_cast<int>(VortaWinConditionType::Meters);
}

void MetersMissionController::UpdateMissionState() {
    // Without a mission state the value still stays in CollectedValue for a later update.
    if (!MissionState) return;
    MissionState->CurrentObjectiveCount = CollectedValue;
    CheckMissionState();
}

void MetersMissionController::HandleOnMetersUpdated(float newValue) {
    // The new value replaces the old one instead of adding to it. Halves go to the even neighbour:
    // 2.5 becomes 2, 3.5 becomes 4.
    CollectedValue = RoundHalfToEven(newValue);
    UpdateMissionState();
}

}  // namespace Vorta
