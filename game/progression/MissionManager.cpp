/*
 * Runs the missions of one level. LoadMissions takes the level's win conditions and has the
 * factory make a tracker for them, and the trackers then report through the static events of
 * MissionController. While enabled, the manager passes those reports on through its own events of
 * the same names, and after a completion it checks whether the whole set is done.
 */
#include "game/progression/MissionManager.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::MissionManager, "Vorta.MissionManager") {
    type.Field("MissionControllerFactory", &Vorta::MissionManager::MissionControllerFactory);
}

namespace Vorta {

using PlexaRunnerEngine::Debug;
using PlexaRunnerEngine::WinConditionData;

platform::Event<> MissionManager::OnAllMissionsCompleted;
platform::Event<MissionController*> MissionManager::OnMissionCompleted;
platform::Event<MissionController*> MissionManager::OnMissionUpdated;

void MissionManager::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    IsInitialized = true;
    MissionControllers.clear();
    LevelWinConditions.clear();
}

void MissionManager::BindEvents() {
    MissionController::OnMissionCompleted.Subscribe(this,
                                                    &MissionManager::HandleOnMissionCompleted);
    MissionController::OnMissionUpdated.Subscribe(this, &MissionManager::HandleOnMissionUpdated);
}

void MissionManager::UnBindEvents() {
    MissionController::OnMissionCompleted.Unsubscribe(this,
                                                      &MissionManager::HandleOnMissionCompleted);
    MissionController::OnMissionUpdated.Unsubscribe(this, &MissionManager::HandleOnMissionUpdated);
}

void MissionManager::LoadMissions(const std::string& levelId) {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::LevelManager* levels = game ? game->LevelManager() : nullptr;
    auto level = levels ? levels->GetLevel(levelId) : nullptr;
    // Copies the list but shares its entries, so the trackers hold the level's own condition
    // records.
    if (level && level->Setting && level->Setting->WinConditions)
        LevelWinConditions = *level->Setting->WinConditions;
    // New trackers are appended, so those of an earlier level stay in the list unless
    // ClearMissionControllers ran first.
    InstantiateMissionControllers();
}

bool MissionManager::AreAllMissionsCompleted() {
    if (MissionControllers.empty()) {
        Debug::Log("[MissionManager] There is no mission to complete.");
        return true;
    }
    // A tracker that no longer exists counts as not completed and so holds back
    // OnAllMissionsCompleted.
    return std::all_of(
        MissionControllers.begin(), MissionControllers.end(),
        [](const auto& controller) { return controller && controller->IsCompleted(); });
}

MissionController* MissionManager::GetMissionControllerByType(const WinConditionData* missionData) {
    if (!missionData) return nullptr;
    for (const auto& controller : MissionControllers) {
        const auto& data = controller ? controller->MissionData : nullptr;
        // Compared by value, so a condition read separately from the level still finds its
        // tracker. Of two equal conditions only the first tracker is ever returned.
        if (data && data->Type == missionData->Type && data->Quantity == missionData->Quantity)
            return controller.Get();
    }
    return nullptr;
}

int MissionManager::GetCurrentMissionsCompleted() {
    const int count = static_cast<int>(MissionControllers.size());
    if (count == 0) return 0;
    const int completed = static_cast<int>(std::count_if(
        MissionControllers.begin(), MissionControllers.end(),
        [](const auto& controller) { return controller && controller->IsCompleted(); }));
    // Fills up to three: with two trackers, one of them completed, the result is 1 + (3 - 2) = 2.
    // With three or more the plain count is returned, and with none the early return gives 0, not
    // 3.
    return count >= 3 ? completed : completed + (3 - count);
}

void MissionManager::InstantiateMissionControllers() {
    Vorta::MissionControllerFactory* factory = MissionControllerFactory.Get();
    if (!factory || LevelWinConditions.empty()) {
        Debug::Log("[MissionManager] There is no mission to instantiate.");
        return;
    }
    for (const auto& condition : LevelWinConditions) {
        if (!condition) continue;
        // A kind without a template gives no tracker, so there can be fewer trackers than
        // conditions.
        if (MissionController* controller = factory->InstantiateController(condition->Type)) {
            // Forced, so the condition is taken even by a copy that is already marked as
            // initialized.
            controller->Init(condition, true);
            MissionControllers.emplace_back(controller);
        }
    }
}

void MissionManager::ClearMissionControllers() {
    // Without a factory the list stays as it is. LevelWinConditions is kept in either case, so
    // InstantiateMissionControllers can build the trackers again.
    if (!MissionControllerFactory) return;
    MissionControllerFactory->ClearControllers();
    MissionControllers.clear();
}

void MissionManager::HandleOnMissionCompleted(MissionController* controller) {
    // Relayed first, so that listeners hear of the single mission before OnAllMissionsCompleted.
    OnMissionCompleted.Raise(controller);
    CheckMissions();
}

void MissionManager::HandleOnMissionUpdated(MissionController* controller) {
    OnMissionUpdated.Raise(controller);
}

void MissionManager::CheckMissions() {
    if (AreAllMissionsCompleted()) OnAllMissionsCompleted.Raise();
}

}  // namespace Vorta
