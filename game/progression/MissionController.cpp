/*
 * Carries one tracker from its condition to its reports. Init stores the condition, builds a
 * zeroed progress state and activates the object, and OnEnable binds the listeners that a subclass
 * supplies if the condition is valid for it. CheckMissionState turns the current progress into one
 * of two static events, which the trackers share and MissionManager relays.
 */
#include "game/progression/MissionController.h"

#include <cmath>

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MissionController, "Vorta.MissionController") {}

namespace Vorta {

using PlexaRunnerEngine::Debug;
using PlexaRunnerEngine::WinConditionData;

platform::Event<MissionController*> MissionController::OnMissionUpdated;
platform::Event<MissionController*> MissionController::OnMissionCompleted;

void MissionController::Init(std::shared_ptr<WinConditionData> missionData, bool forceInit) {
    if (IsInitialized && !forceInit) return;
    MissionData = std::move(missionData);
    IsInitialized = true;
    // Runs before the state is built, so an override can rely on MissionData but not on a new
    // MissionState.
    LoadControllerWithMissionData();
    LoadMissionState();
    ActivateObject(true);
}

void MissionController::OnEnable() {
    if (!IsValidMissionData(MissionData.get())) {
        Debug::LogWarning("[MissionController] MissionData is not valid");
        return;
    }
    BindEvents();
}

void MissionController::OnDisable() {
    if (IsValidMissionData(MissionData.get())) UnBindEvents();
}

void MissionController::LoadMissionState() {
    if (!IsValidMissionData(MissionData.get())) {
        Debug::LogWarning("[MissionController] MissionData is null or not valid");
        return;
    }
    // A new state makes a forced Init count again from 0.
    MissionState = std::make_unique<Vorta::MissionState>();
    InitMissionStateWithMissionData(*MissionData);
}

void MissionController::InitMissionStateWithMissionData(const WinConditionData& missionData) {
    MissionState->CurrentObjectiveCount = 0;
    MissionState->ObjectiveCount = missionData.Quantity;
}

bool MissionController::IsValidMissionData(const WinConditionData* missionData) {
    return missionData && IsValidMissionType(missionData->Type);
}

void MissionController::ActivateObject(bool activate) {
    gameObject()->SetActive(activate);
}

bool MissionController::IsCompleted() {
    // Without a state the mission is not completed. A quantity of 0 is completed at once, since
    // nothing is left to count.
    return MissionState && MissionState->IsCompleted();
}

// Nothing here remembers an earlier completion, so each call made once the quantity is reached
// raises OnMissionCompleted again.
void MissionController::CheckMissionState() {
    if (IsCompleted())
        RaiseOnMissionCompleted();
    else
        RaiseOnMissionUpdated();
}

void MissionController::RaiseOnMissionCompleted() {
    OnMissionCompleted.Raise(this);
}

void MissionController::RaiseOnMissionUpdated() {
    OnMissionUpdated.Raise(this);
}

int MissionController::RoundHalfToEven(float value) {
    // The default rounding mode rounds halves to even.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace Vorta
