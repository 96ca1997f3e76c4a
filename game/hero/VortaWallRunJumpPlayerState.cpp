/*
 * Runs the game's ordinary jump with the hero's lane index moved at the start, and hands the end
 * of it to the shared off-the-wall arrival helper. That helper gets ChangeLane as a callback,
 * which runs if the next lane is blocked, and otherwise tries the helper's lane change before the
 * jump's own.
 */
#include "game/hero/VortaWallRunJumpPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaWallRunJumpPlayerState, "Vorta.VortaWallRunJumpPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;

void VortaWallRunJumpPlayerState::StartState() {
    // Read before the base call, which may change it. A repeated start must not shift the lane a
    // second time.
    const bool wasStarted = IsStarted;
    VortaJumpPlayerState::StartState();
    if (wasStarted || !PlayerController) return;
    auto& data = PlayerController->Data;
    // Saved before the shift: from lane 1, WallRunJumpLeft gives PreviousLane 1 and ActualLane 0.
    data.PreviousLane = data.ActualLane;
    data.ActualLane += Id == VortaPlayerStateEnum::WallRunJumpLeft ? -1 : 1;
}

void VortaWallRunJumpPlayerState::ApplyTransitionOnFinish() {
    VortaHeroMoves::ArriveOffTheWall(
        *this, EnemyDetector.Get(),
        {VortaPlayerStateEnum::FallJump, VortaPlayerStateEnum::DropAttack, 0},
        [this](ChangeLaneDirection direction) { ChangeLane(direction); });
}

void VortaWallRunJumpPlayerState::ChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) {
        ChangeState(VortaPlayerStateEnum::Run, true);
        return;
    }
    if (!VortaHeroMoves::ChangeLaneOffTheWall(*this, EnemyDetector.Get(), direction))
        VortaJumpPlayerState::OnChangeLane(direction);
}

}  // namespace Vorta
