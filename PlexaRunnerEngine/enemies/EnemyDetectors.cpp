/*
 * Checks each frame how far the enemy stands ahead of the hero and turns that distance into state
 * changes. Enabling looks up the controller on the same object and the hero in the world; each
 * update then walks the entries in list order and passes the state id of an armed entry in range
 * to the controller. Entries that disarm themselves stay quiet until ArmAll sets them again, which
 * also arms entries that were added inactive.
 */
#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyDetectors, "PlexaRunnerEngine.EnemyDetectors") {
    using PlexaRunnerEngine::EnemyDetectors;
    type.Field("Enemy", &EnemyDetectors::Enemy);
    type.Field("Player", &EnemyDetectors::Player);
    type.Field("DetectorsData", &EnemyDetectors::DetectorsData);
}

namespace PlexaRunnerEngine {

void EnemyDetectors::Init() {
    Enemy = GetComponent<EnemyController>();
    Player = GetPlayerController();
}

PlayerController* EnemyDetectors::GetPlayerController() {
    return platform::World::Current().FindObjectOfType<PlayerController>();
}

bool EnemyDetectors::IsOnRange(const EnemyDetectorsData& data) {
    const PlayerController* player = Player.Get();
    if (!player) return false;
    // Positive while the enemy is further along z: enemy at 50 and hero at 42 give 8, which fires
    // a trigger of 10 but not one of 5. Level with the hero or behind him, nothing fires.
    const float ahead = transform()->position().z - player->transform()->position().z;
    return ahead > 0.f && ahead <= data.ZPositionTrigger;
}

void EnemyDetectors::CheckPlayerPosition() {
    // By index: a state the enemy changes to may add entries.
    for (size_t i = 0; i < DetectorsData.size(); ++i) {
        if (!DetectorsData[i].IsActive || !IsOnRange(DetectorsData[i])) continue;
        // Disarmed before the call, so a check made during the state change cannot fire this entry
        // again.
        if (DetectorsData[i].IsDestructible) DetectorsData[i].IsActive = false;
        CallEnemyAction(DetectorsData[i].State);
    }
}

void EnemyDetectors::RestoreDetectorsData() {
    ArmAll();
}

void EnemyDetectors::AddNewDetector(const EnemyDetectorsData& detectorData) {
    DetectorsData.push_back(detectorData);
}

void EnemyDetectors::CallEnemyAction(int state) {
    if (EnemyController* enemy = Enemy.Get()) enemy->ChangeState(state, true);
}

void EnemyDetectors::ActivateAllStatesDetectors() {
    ArmAll();
}

void EnemyDetectors::ArmAll() {
    for (EnemyDetectorsData& entry : DetectorsData) entry.IsActive = true;
}

}  // namespace PlexaRunnerEngine
