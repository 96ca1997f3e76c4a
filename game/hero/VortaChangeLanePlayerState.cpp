/*
 * Queues moves during a lane change and resolves them on arrival. A side swipe normally just
 * stores a state id in TransitionOnFinish; ApplyTransitionOnFinish later turns it into a state
 * change and asks the enemy detector only then, so the enemies near the hero on arrival decide
 * between an attack and a plain move. StartActions has to fetch the detector first: without one,
 * side swipes go to the base class and no attack is chosen.
 */
#include "game/hero/VortaChangeLanePlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaChangeLanePlayerState, "Vorta.VortaChangeLanePlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;

VortaPlayerController* VortaChangeLanePlayerState::GameController() const {
    return dynamic_cast<VortaPlayerController*>(PlayerController.Get());
}

bool VortaChangeLanePlayerState::HasEnemyAt(EnemyLocation location) const {
    return EnemyDetector && EnemyDetector->GetNearestEnemyAtLocation(location);
}

void VortaChangeLanePlayerState::StartState() {
    ChangeLanePlayerState::StartState();
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    const auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    // A hero who can fly and is off the ground goes on to fly on arrival, unless a later swipe
    // replaces the queued id. Any flags other than exactly Below count as off the ground.
    if (config && config->JumpConfig.CanFly && mover &&
        mover->collisionFlags() != platform::CollisionFlags::Below)
        TransitionOnFinish = VortaPlayerStateEnum::FlyJump;
}

void VortaChangeLanePlayerState::StartActions() {
    // The shadow is left as it is while the hero is jumping.
    if (auto* controller = GameController(); controller && !controller->Data.IsJumping)
        controller->EnableShadow(true);
    ChangeLanePlayerState::StartActions();
    if (auto* controller = GameController()) EnemyDetector = controller->GetEnemyDetector();
}

void VortaChangeLanePlayerState::OnChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController || !PlayerController->CanChangeLane(direction, false)) {
        ChangeState(VortaPlayerStateEnum::Run, true);
        return;
    }
    if (!EnemyDetector) {
        ChangeLanePlayerState::OnChangeLane(direction);
        return;
    }
    TransitionOnFinish = LaneChangeId(direction);
}

void VortaChangeLanePlayerState::ApplyTransitionOnFinish() {
    // A queued move that may not be applied is dropped in favour of running.
    if (!CanApplyTransitionOnFinish()) {
        ChangeState(VortaPlayerStateEnum::Run, true);
        return;
    }
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    switch (TransitionOnFinish) {
        case VortaPlayerStateEnum::Jump:
            // With Jump queued, an enemy above and JumpAttack set give UpAttack; if either is
            // missing it stays Jump. Roll works the same way with RollAttack and an enemy in
            // front.
            ChangeState(config && config->AttackConfig.JumpAttack && HasEnemyAt(EnemyLocation::Up)
                            ? int(VortaPlayerStateEnum::UpAttack)
                            : int(VortaPlayerStateEnum::Jump),
                        true);
            break;
        case VortaPlayerStateEnum::Roll:
            ChangeState(
                config && config->AttackConfig.RollAttack && HasEnemyAt(EnemyLocation::Front)
                    ? int(VortaPlayerStateEnum::FrontAttack)
                    : int(VortaPlayerStateEnum::Roll),
                true);
            break;
        case VortaPlayerStateEnum::ChangeLaneLeft:
            ChangeLane(ChangeLaneDirection::Left);
            break;
        case VortaPlayerStateEnum::ChangeLaneRight:
            ChangeLane(ChangeLaneDirection::Right);
            break;
        case VortaPlayerStateEnum::FlyJump:
            BackToCenterLane();
            ChangeState(VortaPlayerStateEnum::FlyJump, true);
            break;
        default:
            ChangeLanePlayerState::ApplyTransitionOnFinish();
            break;
    }
}

void VortaChangeLanePlayerState::ChangeLane(ChangeLaneDirection direction) {
    if (!PlayerController) {
        ChangeState(VortaPlayerStateEnum::Run, true);
        return;
    }
    if (!EnemyDetector) {
        ChangeLanePlayerState::OnChangeLane(direction);
        return;
    }
    // Zero means no side attack. A queued right swipe thus ends as an attack on an enemy to the
    // right, or else as another lane change to the right.
    const int attack = VortaHeroMoves::SideAttackId(*this, EnemyDetector.Get(), direction);
    const int result = attack ? attack : LaneChangeId(direction);
    ChangeState(result, true);
}

}  // namespace Vorta
