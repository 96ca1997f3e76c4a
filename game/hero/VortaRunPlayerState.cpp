/*
 * Moves the hero along the track and chooses the state that a swipe or a wall contact leads to.
 * FixedUpdate looks for ground and holes and leaves its result in Data.TouchingFloor and
 * CurrentVerticalMovement. Update then joins that vertical step, the forward speed and the pull
 * towards the lane into one Move of the character controller. The swipe handlers ask the
 * controller's detector for the nearest enemy above, ahead or beside, and compare its attack
 * point's x with the hero's to pick an attack or the plain move.
 */
#include "game/hero/VortaRunPlayerState.h"

#include <cmath>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/HoleTriggerModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaRunPlayerState, "Vorta.VortaRunPlayerState") {
    using Vorta::VortaRunPlayerState;
    // CurrentVerticalMovement is not registered, because StartActions and FixedUpdate derive it
    // from this value.
    type.Field("VerticalMovement", &VortaRunPlayerState::VerticalMovement);
    type.Field("OffsetToNotifyDie", &VortaRunPlayerState::OffsetToNotifyDie);
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObject;

namespace {

// Reach of the hole ray in world units. A hole trigger farther below than this does not hold a
// flyer's height.
constexpr float kHoleProbeLength = 15.f;

}  // namespace

// Null when no controller is set and also when the controller is of another type.
VortaPlayerController* VortaRunPlayerState::GameController() const {
    return dynamic_cast<VortaPlayerController*>(PlayerController.Get());
}

// The enemy must not be null: the cast would tolerate it, but the fallback dereferences it.
platform::Vector3 VortaRunPlayerState::AttackPointOf(const ModuleObject* enemy) {
    const auto* destructible = dynamic_cast<const DestructibleObject*>(enemy);
    if (destructible && destructible->AttackPosition)
        return destructible->AttackPosition->position();
    return enemy->transform()->position();
}

void VortaRunPlayerState::OnJump() {
    auto* controller = GameController();
    auto* detector = controller ? controller->GetEnemyDetector() : nullptr;
    if (controller && controller->Config && controller->Config->AttackConfig.JumpAttack &&
        detector) {
        ModuleObject* enemy = detector->GetNearestEnemyAtLocation(EnemyLocation::Up);
        // A boss without an enemy on it is jumped at too: the jump attack is what hurts it.
        if (dynamic_cast<PlexaRunnerEngine::EnemyController*>(enemy) ||
            VortaHeroMoves::IsBossBody(enemy)) {
            // The hero has to stand almost under the target. With the attack point at x = 3, a
            // hero at 2.5 attacks, while one at exactly 2 only jumps, since both bounds are
            // strict.
            ChangeState(CheckIfFrontEnemy(AttackPointOf(enemy))
                            ? int(VortaPlayerStateEnum::UpAttack)
                            : int(VortaPlayerStateEnum::Jump),
                        true);
            return;
        }
    }
    // Reached when the jump attack is disabled, there is no detector, or what was found above is
    // neither an enemy controller nor a boss body.
    RunPlayerState::OnJump();
}

void VortaRunPlayerState::OnRoll() {
    auto* controller = GameController();
    const auto* config = controller ? controller->Config.Get() : nullptr;
    // Unlike a jump, a roll has no engine fallback: without a configuration the swipe does
    // nothing.
    if (!config) return;
    auto* detector = controller->GetEnemyDetector();
    ModuleObject* enemy = config->AttackConfig.RollAttack && detector
                              ? detector->GetNearestEnemyAtLocation(EnemyLocation::Front)
                              : nullptr;
    // With an enemy ahead the swipe leads to an attack or a roll whatever CanRoll says. That flag
    // decides only when no enemy was found or the roll attack is disabled.
    if (enemy)
        ChangeState(CheckIfFrontEnemy(AttackPointOf(enemy)) ? int(VortaPlayerStateEnum::FrontAttack)
                                                            : int(VortaPlayerStateEnum::Roll),
                    true);
    else if (config->RollConfig.CanRoll)
        ChangeState(VortaPlayerStateEnum::Roll, true);
}

void VortaRunPlayerState::OnTap() {
    VortaHeroMoves::SkillTap(*this, VortaHeroMoves::TapShoot::AtOnce);
}

void VortaRunPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    auto* controller = GameController();
    // Stops refused swipes, and also guarantees the controller that ChangeLaneOrAttack uses
    // without a check.
    if (!controller || !controller->CanChangeLane(direction, false)) return;
    if (!controller->Config || !controller->Config->AttackConfig.MoveAttack) {
        PlayerState::OnChangeLane(direction);
        return;
    }
    ChangeLaneOrAttack(direction);
}

void VortaRunPlayerState::ChangeLaneOrAttack(ChangeLaneDirection direction) {
    auto* detector = GameController()->GetEnemyDetector();
    const bool left = direction == ChangeLaneDirection::Left;
    // Without a detector, or for a direction that is neither left nor right, there is no side to
    // search, so the plain lane change handles it.
    if (!detector || (!left && direction != ChangeLaneDirection::Right)) {
        PlayerState::OnChangeLane(direction);
        return;
    }
    const EnemyLocation location = left ? EnemyLocation::Left : EnemyLocation::Right;
    ModuleObject* enemy = detector->GetNearestEnemyAtLocation(location);
    if (!enemy) {
        PlayerState::OnChangeLane(direction);
        return;
    }
    const auto beside = detector->EnemiesAtLocation<DestructibleObject>(location, "Enemy");
    // Handed over before the choice below, so the detector holds these objects even when only a
    // lane change follows. VortaSideAttackPlayerState empties that list when it finishes.
    detector->AddObjectsToDestroy(beside);
    // CheckIfEnemieIsSoFar is true for a near enemy, despite its name. With the hero at x = 0, an
    // attack point at x = 3 allows the attack, while one at x = 6 leaves the lane change.
    const bool attack = CheckIfEnemieIsSoFar(AttackPointOf(enemy)) && CanBreakBoxesBySide(beside);
    const int attackId =
        left ? VortaPlayerStateEnum::LeftAttack : VortaPlayerStateEnum::RightAttack;
    const int laneId =
        left ? VortaPlayerStateEnum::ChangeLaneLeft : VortaPlayerStateEnum::ChangeLaneRight;
    ChangeState(attack ? attackId : laneId, true);
}

void VortaRunPlayerState::OnCollisionActionReturn(PlexaRunnerEngine::CollisionData& data) {
    // HitInfo is read only after CanDoWallRun has passed. A normal without an x part comes from no
    // side wall, so it starts no wall run.
    if (!CanDoWallRun(data) || data.HitInfo->normal.x == 0.f) return;
    // The normal points away from the surface: (1, 0, 0) comes from a wall on the lower x side and
    // gives WallRunLeft, (-1, 0, 0) gives WallRunRight.
    ChangeState(data.HitInfo->normal.x > 0.f ? int(VortaPlayerStateEnum::WallRunLeft)
                                             : int(VortaPlayerStateEnum::WallRunRight),
                true);
}

void VortaRunPlayerState::PauseState(bool pause) {
    VortaHeroMoves::PauseSteps(*this, pause);
    RunPlayerState::PauseState(pause);
}

void VortaRunPlayerState::StartActions() {
    VortaHeroMoves::ShowRunning(*this, true);
    if (PlayerController && PlayerController->Config)
        PlayerController->Data.CurrentSpeed = PlayerController->Config->MoveConfig.RunSpeed;
    // An earlier run may have ended over a hole with this at 0, so it goes back to the tuned
    // value.
    CurrentVerticalMovement = VerticalMovement;
    RunPlayerState::StartActions();
}

void VortaRunPlayerState::FinishActions() {
    VortaHeroMoves::ShowRunning(*this, false);
    RunPlayerState::FinishActions();
}

void VortaRunPlayerState::FixedUpdate() {
    if (!IsRunning()) return;
    auto* mover = PlayerController->characterController.Get();
    // The flags must equal Below exactly, so a side contact at the same moment does not count. The
    // ray test then decides, and it runs only when the flags fail.
    const bool grounded = (mover && mover->collisionFlags() == platform::CollisionFlags::Below) ||
                          !IsMinSlopeToFall();
    const bool overHole = HoleBehindChecker();
    PlayerController->Data.TouchingFloor = grounded;
    // A flyer over a hole keeps his height, so that time does not count as airborne.
    if (!grounded && !overHole) CountAirborne(platform::Time::fixedDeltaTime(), OffsetToNotifyDie);
    CurrentVerticalMovement = overHole ? 0.f : VerticalMovement;
}

void VortaRunPlayerState::Update() {
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsRunning() || !mover) return;
    const float dt = platform::Time::deltaTime();
    Accelerate(dt);
    const auto& data = PlayerController->Data;
    const float x = PlayerController->transform()->position().x;
    // The sideways step is proportional to the distance from the lane, so it shrinks as the hero
    // gets there. At speed 9, dt 0.02 and 2 units off, he moves 0.12 sideways and 0.18 forward.
    // The vertical part is not scaled by dt, being a per-frame step already.
    mover->Move(platform::Vector3((CurrentSpeed / 3.f) * dt * (data.LaneX(data.ActualLane) - x),
                                  CurrentVerticalMovement, dt * CurrentSpeed));
}

bool VortaRunPlayerState::CanBreakBoxesBySide(const std::vector<DestructibleObject*>& objects) {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    if (!config || !config->AttackConfig.AvoidAttack) return true;
    // The first box in the list decides for the whole side, and later ones are not looked at. A
    // list without boxes passes.
    for (const auto* object : objects)
        if (const auto* box = dynamic_cast<const VortaDestructibleBoxController*>(object))
            return box->CanBeDestroyedWithKade;
    return true;
}

ModuleObject* VortaRunPlayerState::TrackObjectBelow(platform::Vector3 origin, float length) const {
    return VortaHeroMoves::TrackHitBelow(*this, origin, length).object;
}

bool VortaRunPlayerState::HoleBehindChecker() {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    // Characters that cannot fly skip the ray and are treated as not over a hole.
    if (!config || !config->JumpConfig.CanFly) return false;
    const ModuleObject* below =
        TrackObjectBelow(PlayerController->transform()->position(), kHoleProbeLength);
    return below && below->CollisionConfig &&
           dynamic_cast<const PlexaRunnerEngine::HoleTriggerModuleObject*>(below);
}

bool VortaRunPlayerState::IsMinSlopeToFall() {
    const ModuleObject* below = VortaHeroMoves::GroundBelow(*this).object;
    // A track object without collision settings counts as no ground, just like a ray that hits
    // nothing.
    return !(below && below->CollisionConfig);
}

bool VortaRunPlayerState::CheckIfFrontEnemy(platform::Vector3 attackPoint) {
    if (!PlayerController) return false;
    const float x = PlayerController->transform()->position().x;
    return x > attackPoint.x - 1.f && x < attackPoint.x + 1.f;
}

bool VortaRunPlayerState::CheckIfEnemieIsSoFar(platform::Vector3 position) {
    return PlayerController &&
           std::abs(position.x - PlayerController->transform()->position().x) <= 5.f;
}

}  // namespace Vorta
