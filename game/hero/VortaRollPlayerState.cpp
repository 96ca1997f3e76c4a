/*
 * Runs the plain roll and lets it be cut short. Each physics step while moving tests for ground
 * and changes to the fall when there is none; gestures lead to attacks, a jump, a lane change or a
 * queued second roll. StartActions stores the detector the gesture handlers read, so it has to run
 * before them.
 */
#include "game/hero/VortaRollPlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaRollPlayerState, "Vorta.VortaRollPlayerState") {
    type.Field("VerticalMovement", &Vorta::VortaRollPlayerState::VerticalMovement);
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;

void VortaRollPlayerState::StartActions() {
    if (auto* controller = VortaHeroMoves::GameController(*this)) controller->EnableShadow(true);
    CurrentVerticalMovement = VerticalMovement;
    RollPlayerState::StartActions();
    PlayStateSound();
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
}

void VortaRollPlayerState::FixedUpdate() {
    if (!IsMoving()) return;
    const auto* mover = PlayerController->characterController.Get();
    // Either test is enough. The flags must equal Below exactly; any other value, or no mover,
    // leaves the answer to the ground test, whose result is negated because true means nothing to
    // stand on.
    const bool grounded = (mover && mover->collisionFlags() == platform::CollisionFlags::Below) ||
                          !IsMinSlopeToFall();
    PlayerController->Data.TouchingFloor = grounded;
    if (!grounded) {
        IsStarted = false;
        ChangeState(VortaPlayerStateEnum::Fall, true);
    }
    // Also reached after the change to Fall, so the working value returns to the configured one in
    // every moving step.
    CurrentVerticalMovement = VerticalMovement;
}

// True means fall: it takes an object, a point off the origin and a CollisionConfig together to
// count as ground.
bool VortaRollPlayerState::IsMinSlopeToFall() {
    const auto below = VortaHeroMoves::GroundBelow(*this);
    // Unlike the run's test, a hit exactly at the world origin counts as no ground.
    return !(below.object && below.point != platform::Vector3(0.f) &&
             below.object->CollisionConfig);
}

void VortaRollPlayerState::OnJump() {
    if (!VortaHeroMoves::UpAttack(*this, EnemyDetector.Get()))
        ChangeState(VortaPlayerStateEnum::Jump, true);
}

void VortaRollPlayerState::OnRoll() {
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    if (config && config->AttackConfig.RollAttack &&
        VortaHeroMoves::NearestEnemy(EnemyDetector.Get(), EnemyLocation::Front))
        ChangeState(VortaPlayerStateEnum::FrontAttack, true);
    else
        TransitionOnFinish = VortaPlayerStateEnum::Roll;
}

void VortaRollPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) return;
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    const bool left = direction == ChangeLaneDirection::Left;
    // Enemies are marked only once the lane is allowed and MoveAttack is on; with no enemy on that
    // side the base roll handles the lane change.
    if (config && config->AttackConfig.MoveAttack &&
        VortaHeroMoves::MarkEnemiesAt(EnemyDetector.Get(),
                                      left ? EnemyLocation::Left : EnemyLocation::Right))
        ChangeState(left ? VortaPlayerStateEnum::LeftAttack : VortaPlayerStateEnum::RightAttack,
                    true);
    else
        RollPlayerState::OnChangeLane(direction);
}

}  // namespace Vorta
