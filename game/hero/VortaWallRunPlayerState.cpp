/*
 * Moves the hero up a wall and decides what each swipe does there. A touched wall sets
 * HeightWallPosition, and VerticalStep closes the gap to it frame by frame. Jump, roll and lane
 * swipes look for an enemy first and make the ordinary move when there is none. A lane swipe away
 * from the wall goes on to OnWallChangeLane, where a raycast chooses between crossing and falling.
 * StartActions notes the starting z that FinishState needs to report the distance.
 */
#include "game/hero/VortaWallRunPlayerState.h"

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Physics.h"

PLATFORM_REGISTER(Vorta::VortaWallRunPlayerState, "Vorta.VortaWallRunPlayerState") {
    using Vorta::VortaWallRunPlayerState;
    type.Field("MaxDistanceBetweenWalls", &VortaWallRunPlayerState::MaxDistanceBetweenWalls);
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObject;

platform::Event<float> VortaWallRunPlayerState::OnWallRunEnd;

void VortaWallRunPlayerState::OnJump() {
    if (!VortaHeroMoves::UpAttack(*this, EnemyDetector.Get())) WallRunPlayerState::OnJump();
}

void VortaWallRunPlayerState::OnRoll() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    // The attack started here is DropAttack, but the setting that permits it is RollAttack.
    // NearestEnemy has to find someone below as well, else the base roll follows.
    if (config && config->AttackConfig.RollAttack &&
        VortaHeroMoves::NearestEnemy(EnemyDetector.Get(), EnemyLocation::Down))
        ChangeState(VortaPlayerStateEnum::DropAttack, true);
    else
        WallRunPlayerState::OnRoll();
}

void VortaWallRunPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // Everything below treats a direction other than Left as Right, so other values have to leave
    // here.
    if (direction != ChangeLaneDirection::Left && direction != ChangeLaneDirection::Right) return;
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    const bool left = direction == ChangeLaneDirection::Left;
    // Tested before the wall's side is considered, so an enemy can be attacked on the wall's side
    // too.
    if (config && config->AttackConfig.MoveAttack &&
        VortaHeroMoves::NearestEnemy(EnemyDetector.Get(),
                                     left ? EnemyLocation::Left : EnemyLocation::Right)) {
        ChangeState(left ? VortaPlayerStateEnum::LeftAttack : VortaPlayerStateEnum::RightAttack,
                    true);
        return;
    }
    // A swipe towards the wall with no enemy there is ignored.
    if (direction == AwayFromWall()) OnWallChangeLane(direction);
}

void VortaWallRunPlayerState::OnWallChangeLane(ChangeLaneDirection direction) {
    const bool left = direction == ChangeLaneDirection::Left;
    if (CheckWallOnDirection(direction))
        ChangeState(left ? VortaPlayerStateEnum::WallRunChangeLaneLeft
                         : VortaPlayerStateEnum::WallRunChangeLaneRight,
                    true);
    else
        ChangeState(
            left ? VortaPlayerStateEnum::WallRunFallLeft : VortaPlayerStateEnum::WallRunFallRight,
            true);
}

bool VortaWallRunPlayerState::CheckWallOnDirection(ChangeLaneDirection direction) {
    if (!PlayerController) return false;
    const platform::Vector3 side = direction == ChangeLaneDirection::Left
                                       ? platform::Vector3(-1, 0, 0)
                                       : platform::Vector3(1, 0, 0);
    platform::RaycastHit hit;
    // The first hit decides: with the default reach of 7, a wall 6 away counts, but not if another
    // object is hit at 3.
    if (!platform::Physics::Raycast(PlayerController->transform()->position(), side, hit,
                                    MaxDistanceBetweenWalls))
        return false;
    // The object that was hit need not carry the ModuleObject itself, so its hierarchy is
    // searched.
    const auto* wall = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<ModuleObject>(
        hit.gameObject(), false, true);
    return wall && wall->Config && wall->Config->IsWallRunEnabled;
}

void VortaWallRunPlayerState::OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) {
    const auto* wall = data.ModuleObject.Get();
    // Other objects leave the height as it was. A wall at y 1 with a WallRunHeigth of 3 gives a
    // target of 4.
    if (wall && wall->Config && wall->Config->IsWallRunEnabled)
        HeightWallPosition = wall->transform()->position().y + wall->Config->WallRunHeigth;
}

void VortaWallRunPlayerState::StartActions() {
    if (auto* controller = VortaHeroMoves::GameController(*this)) controller->EnableShadow(false);
    WallRunPlayerState::StartActions();
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
    if (PlayerController) InitPlayerZPos = PlayerController->transform()->position().z;
}

void VortaWallRunPlayerState::FinishState() {
    // Tested before the base call, so a state already finished does not announce its run again. A
    // start at z 120 and an end at 155 report 35.
    if (!IsFinished && PlayerController)
        OnWallRunEnd.Raise(PlayerController->transform()->position().z - InitPlayerZPos);
    WallRunPlayerState::FinishState();
}

float VortaWallRunPlayerState::VerticalStep(float dt) {
    const float y = PlayerController->transform()->position().y;
    // At or above the target there is no step, so a lower wall does not pull the hero down.
    if (y >= HeightWallPosition) return 0.f;
    // The step shrinks with the remaining gap: at y 1, target 4, speed 10 and dt 0.02 it is 0.02 *
    // 3 * 5 = 0.3. It stays short of the target as long as dt * 0.5 * CurrentSpeed is below 1.
    return dt * (HeightWallPosition - y) * (0.5f * PlayerController->Data.CurrentSpeed);
}

}  // namespace Vorta
