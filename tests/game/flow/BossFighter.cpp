#include "game/flow/BossFighter.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStateEnum.h"
#include "game/enemies/VortaBigBotBossController.h"
#include "game/enemies/VortaBigBotLegEnemyController.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaPlayerController.h"
#include "game/track/BossHurtButtonTrigger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Vorta::testing {

namespace {

constexpr int kLanes = 3;
// Half the width of a box over every lane; the buttons are looked for well over and under the
// hero.
constexpr float kAcrossLanes = 5.f;
constexpr float kButtonHalfHeight = 4.f;
// Buttons this close in z stand in one row.
constexpr float kRow = 1.f;
// The robot's legs are looked for from under the hero up to where they hang before a stomp.
constexpr float kLegBoxRaise = 3.f;
constexpr float kLegHalfHeight = 7.f;

// The states in which a boss stands on the ground with its body open to a blow.
bool Standing(BossStateEnum id) {
    return id == BossStateEnum::GroundIdle || id == BossStateEnum::GroundChargeShoot ||
           id == BossStateEnum::GroundShoot;
}

}  // namespace

BossFighter::Aim BossFighter::Read(PlexaRunnerEngine::PlayerController& hero, float horizon) {
    if (const Aim clear = AwayFromLegs(hero, horizon); clear.lane >= 0) return clear;
    VortaBossEnemyController* boss = VortaBossEnemyController::FindInScene();
    if (!boss || !boss->ActiveStates) return {};
    const BossStateEnum id = boss->ActiveStates->Id;
    if (dynamic_cast<VortaBigBotBossController*>(boss))
        return boss->CanGetHurt ? Button(hero, horizon) : Aim{};
    // A landing boss is met in its lane before it is down.
    if (!Standing(id) && id != BossStateEnum::Landing) return {};
    // The body he strikes, which need not stand where the boss's root does (the sorcerer's is
    // a lane-width aside).
    const auto* body = boss->GetComponentInChildren<PlexaRunnerEngine::ModuleObject>(true);
    const platform::Vector3 at = (body ? body->transform() : boss->transform())->position();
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
    const platform::Vector3 half{kAcrossLanes, kButtonHalfHeight, horizon / 2.f};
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

BossFighter::Aim BossFighter::AwayFromLegs(const PlexaRunnerEngine::PlayerController& hero,
                                           float horizon) {
    // Most levels have no robot: the scene's type index says so without a look down the lanes.
    if (!platform::World::Current().FindObjectOfType<VortaBigBotLegEnemyController>(true))
        return {};
    const platform::Vector3 at = hero.transform()->position();
    const platform::Vector3 centre{hero.Data.LaneX(1), at.y + kLegBoxRaise, at.z + horizon / 2.f};
    const platform::Vector3 half{kAcrossLanes, kLegHalfHeight, horizon / 2.f};
    std::array<bool, kLanes> stomped{};
    bool any = false;
    for (platform::Collider* collider : platform::Physics::OverlapBox(centre, half)) {
        if (!collider->gameObject()->GetComponentInParent<VortaBigBotLegEnemyController>() ||
            collider->bounds().max().z < at.z)
            continue;
        stomped[size_t(NearestLane(hero, collider->bounds().center.x))] = true;
        any = true;
    }
    if (!any) return {};
    // The free lane nearest his own; of two as near, the middle one.
    int best = -1;
    for (int lane : {1, 0, 2}) {
        if (stomped[size_t(lane)]) continue;
        const int from = hero.Data.ActualLane;
        if (best < 0 || std::abs(lane - from) < std::abs(best - from)) best = lane;
    }
    return {.lane = best};
}

BossFighter::Blow BossFighter::InReach(PlexaRunnerEngine::PlayerController& hero) {
    using PlexaRunnerEngine::EnemyLocation;
    auto* game = dynamic_cast<VortaPlayerController*>(&hero);
    VortaEnemyDetector* detector = game ? game->GetEnemyDetector() : nullptr;
    if (!detector) return Blow::None;
    // Over him an enemy, or a boss's own body, takes the jump attack.
    const PlexaRunnerEngine::ModuleObject* above =
        detector->GetNearestEnemyAtLocation(EnemyLocation::Up);
    if (dynamic_cast<const PlexaRunnerEngine::EnemyController*>(above) ||
        (above && above->Config &&
         above->Config->ObjectType == int(PlexaRunnerEngine::ModuleObjectType::Boss)))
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
