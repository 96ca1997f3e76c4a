/*
 * Keeps a boss-hit mission's count in step with the boss's lives. LoadControllerWithMissionData
 * takes the starting lives, then each OnGetHurt event recomputes MissionValue, and
 * UpdateMissionState copies it into the mission state before checking it.
 */
#include "game/progression/BossHitMissionController.h"

#include <algorithm>

#include "game/progression/VortaWinConditionType.h"
#include "game/track/BossHurtButtonTrigger.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::BossHitMissionController, "Vorta.BossHitMissionController") {}

namespace Vorta {

void BossHitMissionController::BindEvents() {
    VortaBossEnemyController::OnGetHurt.Subscribe(this,
                                                  &BossHitMissionController::HandleOnBossHurt);
}

void BossHitMissionController::UnBindEvents() {
    VortaBossEnemyController::OnGetHurt.Unsubscribe(this,
                                                    &BossHitMissionController::HandleOnBossHurt);
}

bool BossHitMissionController::IsValidMissionType(int missionType) {
    // Accepts the whole run of values from BossHit to JestrikHit, both ends included, so the order
    // of the enum matters here.
    return missionType >= static_cast<int>(VortaWinConditionType::BossHit) &&
           missionType <= static_cast<int>(VortaWinConditionType::JestrikHit);
}

void BossHitMissionController::UpdateMissionState() {
    if (!MissionState) return;
    MissionState->CurrentObjectiveCount = MissionValue;
    CheckMissionState();
}

void BossHitMissionController::LoadControllerWithMissionData() {
    if (auto* boss = platform::World::Current().FindObjectOfType<VortaBossEnemyController>())
        MaxHits = boss->BossData.Lives;
    BossButtonsHits.clear();
}

void BossHitMissionController::HandleOnBossHurt(VortaBossEnemyController* boss,
                                                PlexaRunnerEngine::ModuleObject* damageSource) {
    if (!boss) return;
    const auto* button = dynamic_cast<BossHurtButtonTrigger*>(damageSource);
    // Must come before MissionValue changes, since the fallback is the count of earlier hits. A
    // null source fails the cast and takes the fallback too.
    BossButtonsHits.push_back(button ? button->Index : MissionValue);
    // Derived from the lives left, not counted up: with 3 at the start and 1 left the value is 2.
    // More lives than MaxHits give 0.
    MissionValue = std::max(0, MaxHits - boss->BossData.Lives);
    UpdateMissionState();
}

}  // namespace Vorta
