#include "game/flow/BossFighter.h"

#include <cmath>
#include <cstdlib>

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBigBotBossController.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaPlayerController.h"
#include "game/track/BossHurtButtonTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Vorta::testing {

namespace {

constexpr int kLanes = 3;
// The box the buttons are looked for in: every lane, and well over and under the hero.
constexpr float kButtonHalfWidth = 5.f;
constexpr float kButtonHalfHeight = 4.f;
// Buttons this close in z stand in one row.
constexpr float kRow = 1.f;

// The states in which a boss stands on the ground with its body open to a blow.
bool Standing(BossStateEnum id) {
    return id == BossStateEnum::GroundIdle || id == BossStateEnum::GroundChargeShoot ||
           id == BossStateEnum::GroundShoot;
}

}  // namespace

BossFighter::Aim BossFighter::Read(PlexaRunnerEngine::PlayerController& hero, float horizon) {
    VortaBossEnemyController* boss = VortaBossEnemyController::FindInScene();
    if (!boss || !boss->ActiveStates) return {};
    const BossStateEnum id = boss->ActiveStates->Id;
    if (dynamic_cast<VortaBigBotBossController*>(boss))
        return boss->CanGetHurt ? Button(hero, horizon) : Aim{};
    // A landing boss is met in its lane before it is down.
    if (!Standing(id) && id != BossStateEnum::Landing) return {};
    const platform::Vector3 at = boss->transform()->position();
    const float gap = at.z - hero.transform()->position().z;
    if (gap < 0.f || gap > horizon) return {};
    Aim aim{.lane = NearestLane(hero, at.x), .standing = Standing(id)};
    if (aim.standing && aim.lane == hero.Data.ActualLane) aim.blow = InReach(hero);
    return aim;
}

BossFighter::Aim BossFighter::Button(const PlexaRunnerEngine::PlayerController& hero,
                                     float horizon) {
    const platform::Vector3 at = hero.transform()->position();
    const platform::Vector3 centre{hero.Data.LaneX(1), at.y, at.z + horizon / 2.f};
    const platform::Vector3 half{kButtonHalfWidth, kButtonHalfHeight, horizon / 2.f};
    int best = -1;
    float bestZ = 0.f;
    for (platform::Collider* collider : platform::Physics::OverlapBox(
             centre, half, platform::Identity, platform::Physics::AllLayers,
             platform::QueryTriggerInteraction::Collide)) {
        auto* button = collider->gameObject()->GetComponentInParent<BossHurtButtonTrigger>();
        const float z = collider->bounds().center.z;
        if (!button || z < at.z) continue;
        const int lane = NearestLane(hero, button->transform()->position().x);
        const bool sooner = best < 0 || z < bestZ - kRow;
        const bool closer =
            std::fabs(z - bestZ) <= kRow &&
            std::abs(lane - hero.Data.ActualLane) < std::abs(best - hero.Data.ActualLane);
        if (!sooner && !closer) continue;
        best = lane;
        bestZ = z;
    }
    return {.lane = best};
}

BossFighter::Blow BossFighter::InReach(PlexaRunnerEngine::PlayerController& hero) {
    using PlexaRunnerEngine::EnemyLocation;
    auto* game = dynamic_cast<VortaPlayerController*>(&hero);
    VortaEnemyDetector* detector = game ? game->GetEnemyDetector() : nullptr;
    if (!detector) return Blow::None;
    if (dynamic_cast<PlexaRunnerEngine::EnemyController*>(
            detector->GetNearestEnemyAtLocation(EnemyLocation::Up)))
        return Blow::Jump;
    return detector->GetNearestEnemyAtLocation(EnemyLocation::Front) ? Blow::Roll : Blow::None;
}

int BossFighter::NearestLane(const PlexaRunnerEngine::PlayerController& hero, float x) {
    int best = 0;
    for (int lane = 1; lane < kLanes; ++lane)
        if (std::fabs(x - hero.Data.LaneX(lane)) < std::fabs(x - hero.Data.LaneX(best)))
            best = lane;
    return best;
}

}  // namespace Vorta::testing
