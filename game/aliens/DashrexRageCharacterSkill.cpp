/*
 * Adds automatic steering to the rage skill. `UseAction` fills the timer so that the first check
 * is not delayed, and `UpdateAction` counts on and calls `HitActions` once the interval is
 * reached. That picks the nearest enemy in the box and passes it to `HitEnemy`, which turns its
 * position and type into swipes. During use only `HitEnemy` empties the timer, so a check that
 * steers at nobody is repeated on the next update.
 */
#include "game/aliens/DashrexRageCharacterSkill.h"

#include <limits>

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/data/EnemyType.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/VortaEnemyBearController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::DashrexRageCharacterSkill, "Vorta.DashrexRageCharacterSkill") {
    using Vorta::DashrexRageCharacterSkill;
    type.Field("HitRangeRectExtents", &DashrexRageCharacterSkill::HitRangeRectExtents);
    type.Field("HitRangeRectCenter", &DashrexRageCharacterSkill::HitRangeRectCenter);
    type.Field("XDetectionOffset", &DashrexRageCharacterSkill::XDetectionOffset);
    type.Field("MinTimeBetweenChecks", &DashrexRageCharacterSkill::MinTimeBetweenChecks);
}

namespace Vorta {

using PlexaRunnerEngine::CharacterSkillState;
using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyType;

void DashrexRageCharacterSkill::Init() {
    RageCharacterSkill::Init();
    EnemyDetector = PlayerController
                        ? PlayerController->GetComponentInChildren<VortaEnemyDetector>(true)
                        : nullptr;
    TimeFromLastCheck = 0.f;
}

void DashrexRageCharacterSkill::UseAction() {
    TimeFromLastCheck = MinTimeBetweenChecks;
    RageCharacterSkill::UseAction();
}

void DashrexRageCharacterSkill::UpdateAction(float deltaTime) {
    RageCharacterSkill::UpdateAction(deltaTime);
    // Tested after the base update, so the flags are those it leaves behind for this step.
    if (!IsActive || IsReady) return;
    TimeFromLastCheck += deltaTime;
    if (TimeFromLastCheck >= MinTimeBetweenChecks) HitActions();
}

void DashrexRageCharacterSkill::HitActions() {
    if (!IsActive || IsReady || CurrentState != CharacterSkillState::Using || !EnemyDetector ||
        !PlayerController)
        return;
    // The search box is placed around the hero, but nearness is measured from the skill's own
    // transform.
    const platform::Vector3 from = transform()->position();
    EnemyController* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (EnemyController* enemy : EnemyDetector->EnemiesInArea<EnemyController>(
             HitRangeRectExtents, PlayerController->transform()->position() + HitRangeRectCenter,
             ENEMY_LAYER)) {
        const float distance = glm::distance(enemy->transform()->position(), from);
        // The strict comparison keeps the first listed of two equally near enemies.
        if (distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    if (!nearest) return;
    if (nearest->Config && nearest->Config->Id == SORCERER_BODY_ID) {
        // Returning here skips the sideways steering of `HitEnemy` and leaves the timer full, so
        // the downward swipe is asked for again on each check while this body stays nearest.
        PlayerController->MoveDown(nullptr);
        return;
    }
    HitEnemy(nearest);
}

void DashrexRageCharacterSkill::HitEnemy(EnemyController* enemy) {
    if (!enemy || !PlayerController) return;
    float enemyX = enemy->transform()->position().x;
    // Bears are aimed at by their own x, other enemies half a lane further along x: with a lane
    // width of 3, an enemy at 1.5 is aimed at 3.
    if (!dynamic_cast<VortaEnemyBearController*>(enemy)) enemyX += TrackWidth() * 0.5f;
    // An enemy without `EnemyConfig` counts as `Base`, and so as one on the ground.
    const int type = enemy->EnemyConfig ? enemy->EnemyConfig->Type : int(EnemyType::Base);
    const bool flies =
        enemy->Config && (type == int(EnemyType::Flyer) || type == int(EnemyType::FlyerShooter));
    const float heroX = PlayerController->transform()->position().x;
    // With an aim of 3 and an offset of 0.3 the hero is in line from 2.7 to 3.3. At 1 it gets one
    // swipe to the right, plus one up if the enemy flies; any gap left waits for the next check.
    // In line, it goes up at a flyer and down at the rest.
    if (heroX > enemyX + XDetectionOffset || heroX < enemyX - XDetectionOffset) {
        if (heroX > enemyX)
            PlayerController->MoveLeft(nullptr);
        else
            PlayerController->MoveRight(nullptr);
        if (flies) PlayerController->MoveUp(nullptr);
    } else if (flies) {
        PlayerController->MoveUp(nullptr);
    } else {
        PlayerController->MoveDown(nullptr);
    }
    // Each of the branches above ends here, so a full interval passes before the next swipe.
    TimeFromLastCheck = 0.f;
}

float DashrexRageCharacterSkill::TrackWidth() const {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    if (PlexaRunnerEngine::GameMode* mode = game ? game->CurrentGameMode() : nullptr)
        return mode->TrackWidth;
    return PlayerController ? PlayerController->Data.TrackWidth : 0.f;
}

}  // namespace Vorta
