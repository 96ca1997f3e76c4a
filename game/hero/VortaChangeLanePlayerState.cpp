#include "game/hero/VortaChangeLanePlayerState.h"

#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/hero/VortaEnemyDetector.h"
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

float VortaChangeLanePlayerState::TrackWidth() const {
    auto* game = VortaGameManager::Instance();
    if (auto* menu = game ? game->CurrentMenuGameMode() : nullptr) return menu->TrackWidth;
    return PlayerController ? PlayerController->Data.TrackWidth : 0.f;
}

bool VortaChangeLanePlayerState::HasEnemyAt(EnemyLocation location) const {
    return EnemyDetector && EnemyDetector->GetNearestEnemyAtLocation(location);
}

void VortaChangeLanePlayerState::StartState() {
    ChangeLanePlayerState::StartState();
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    const auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (config && config->JumpConfig.CanFly && mover &&
        mover->collisionFlags() != platform::CollisionFlags::Below)
        TransitionOnFinish = VortaPlayerStateEnum::FlyJump;
}

void VortaChangeLanePlayerState::StartActions() {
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
    if (!CanApplyTransitionOnFinish()) {
        ChangeState(VortaPlayerStateEnum::Run, true);
        return;
    }
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    switch (TransitionOnFinish) {
        case VortaPlayerStateEnum::Jump:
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
    const bool moveAttack =
        PlayerController->Config && PlayerController->Config->AttackConfig.MoveAttack;
    const bool left = direction == ChangeLaneDirection::Left;
    auto* enemy = moveAttack ? EnemyDetector->GetNearestEnemyAtLocation(left ? EnemyLocation::Left
                                                                             : EnemyLocation::Right)
                             : nullptr;
    const float heroX = PlayerController->transform()->position().x;
    int result = LaneChangeId(direction);
    if (enemy) {
        const float enemyX = enemy->transform()->position().x;
        if (left && heroX - enemyX < TrackWidth() + 2.f) result = VortaPlayerStateEnum::LeftAttack;
        if (!left && enemyX - heroX < TrackWidth()) result = VortaPlayerStateEnum::RightAttack;
    }
    ChangeState(result, true);
}

}  // namespace Vorta
