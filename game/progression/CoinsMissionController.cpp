/*
 * Mirrors the run's coin total into a coin mission. Each OnCoinsUpdated event sets CoinsCollected,
 * and UpdateMissionState copies it to the mission state and has it checked.
 */
#include "game/progression/CoinsMissionController.h"

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "game/progression/VortaWinConditionType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::CoinsMissionController, "Vorta.CoinsMissionController") {}

namespace Vorta {

using PlexaRunnerEngine::ScoreManager;

void CoinsMissionController::BindEvents() {
    ScoreManager::OnCoinsUpdated.Subscribe(this, &CoinsMissionController::HandleOnCoinsUpdated);
}

void CoinsMissionController::UnBindEvents() {
    ScoreManager::OnCoinsUpdated.Unsubscribe(this, &CoinsMissionController::HandleOnCoinsUpdated);
}

bool CoinsMissionController::IsValidMissionType(int missionType) {
    return missionType == static_cast<int>(VortaWinConditionType::Coins);
}

void CoinsMissionController::UpdateMissionState() {
    // Without a state the count still stays in CoinsCollected, and the next update after one is
    // set passes it on.
    if (!MissionState) return;
    MissionState->CurrentObjectiveCount = CoinsCollected;
    CheckMissionState();
}

void CoinsMissionController::HandleOnCoinsUpdated(float newCoins) {
    // The event carries the total, so the count is replaced, not added to. Halves go to the even
    // number: 12.5 gives 12 and 13.5 gives 14.
    CoinsCollected = RoundHalfToEven(newCoins);
    UpdateMissionState();
}

}  // namespace Vorta
