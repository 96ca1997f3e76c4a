/*
 * Runs at the configured top speed and decides what each gesture or contact means for the
 * character in play. Gestures first go to MoveToMachine and reach the base run only when it
 * refuses; contacts are sorted by the object's type and by whether the merging alien is running.
 * Speed and layer weight are borrowed: StartActions stores the old speed and FinishActions puts it
 * back, so the two must run as a pair.
 */
#include "game/hero/VortaMultiLayerRunPlayerState.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/aliens/MechlinGameCharacter.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaMechlinMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaMultiLayerRunPlayerState, "Vorta.VortaMultiLayerRunPlayerState") {
    using Vorta::VortaMultiLayerRunPlayerState;
    type.Field("SkillHurt", &VortaMultiLayerRunPlayerState::SkillHurt);
    type.Field("ForceUseCombineLayers", &VortaMultiLayerRunPlayerState::ForceUseCombineLayers);
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObjectType;

// StartActions and FinishActions both ask this, so the answer must not change during a run, or the
// layer weight raised at the start would not be lowered at the end.
bool VortaMultiLayerRunPlayerState::UsesSecondLayer() const {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    return config && config->AttackConfig.CombileLayers && ForceUseCombineLayers;
}

void VortaMultiLayerRunPlayerState::StartActions() {
    VortaRunPlayerState::StartActions();
    if (UsesSecondLayer()) SetAnimatorLayerWeight(1, 1.f);
    // Read after the base start, so it holds the speed the base run leaves. If that is 8 and
    // MaxVelocity is 14, the run goes at 14 and FinishActions returns to 8.
    previousSpeed = CurrentSpeed;
    if (PlayerController && PlayerController->Config)
        CurrentSpeed = PlayerController->Config->MoveConfig.MaxVelocity;
}

void VortaMultiLayerRunPlayerState::FinishActions() {
    VortaRunPlayerState::FinishActions();
    if (UsesSecondLayer()) SetAnimatorLayerWeight(1, 0.f);
    // Comes after the base finish, so the stored speed wins over whatever the base set, and
    // changes of speed made during the run are dropped.
    CurrentSpeed = previousSpeed;
}

bool VortaMultiLayerRunPlayerState::IsMechlin() const {
    const auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr;
    // The id alone decides: a character with any other id breaks through obstacles instead of
    // merging with them.
    return character && character->Id == MechlinGameCharacter::MECHLIN_ID;
}

bool VortaMultiLayerRunPlayerState::MoveToMachine(EnemyLocation location, int stateId) {
    if (!IsMechlin()) return false;
    auto* controller = GameController();
    const auto* detector = controller ? controller->GetEnemyDetector() : nullptr;
    // Looks only at the nearest enemy in that place. If it is not a machine the move is refused,
    // even with a machine further away, and the caller falls back to the base gesture.
    if (!detector || !VortaMechlinMoves::MachineOf(detector->GetNearestEnemyAtLocation(location)))
        return false;
    ChangeState(stateId, true);
    return true;
}

void VortaMultiLayerRunPlayerState::OnJump() {
    if (!MoveToMachine(EnemyLocation::Up, VortaPlayerStateEnum::JumpToTransform))
        VortaRunPlayerState::OnJump();
}

void VortaMultiLayerRunPlayerState::OnRoll() {
    if (!MoveToMachine(EnemyLocation::Front, VortaPlayerStateEnum::FrontMoveToTransform))
        VortaRunPlayerState::OnRoll();
}

void VortaMultiLayerRunPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    const bool left = direction == ChangeLaneDirection::Left;
    const bool side = left || direction == ChangeLaneDirection::Right;
    // A direction that is neither left nor right never asks for a machine and goes straight to the
    // base run.
    const bool moved =
        side && MoveToMachine(left ? EnemyLocation::Left : EnemyLocation::Right,
                              left ? int(VortaPlayerStateEnum::ChangeLeftToTransform)
                                   : int(VortaPlayerStateEnum::ChangeRightToTransform));
    if (!moved) VortaRunPlayerState::OnChangeLane(direction);
}

void VortaMultiLayerRunPlayerState::OnHitModuleObject(PlexaRunnerEngine::CollisionData& data) {
    auto* object = data.ModuleObject.Get();
    if (!object) {
        VortaRunPlayerState::OnHitModuleObject(data);
        return;
    }
    // An object without a config counts as None and so ends in the base rule.
    const auto type =
        object->Config ? ModuleObjectType(object->Config->ObjectType) : ModuleObjectType::None;
    const bool runsInto = type == ModuleObjectType::Enemy || type == ModuleObjectType::Obstacle;
    // Tested before the breakthrough below, so the alien never deals SkillHurt: it merges, or the
    // base run handles the contact.
    if (IsMechlin()) {
        if (!runsInto || !VortaMechlinMoves::MergeWith(*this, object))
            VortaRunPlayerState::OnHitModuleObject(data);
        return;
    }
    if (runsInto) {
        if (PlayerController) PlayerController->Data.AttackPosition = false;
        auto* destructible = object->GetComponent<PlexaRunnerEngine::DestructibleObject>();
        // An enemy or obstacle that cannot be destroyed is passed without the base rule, so this
        // contact brings neither an attack nor harm to the hero.
        if (!destructible) return;
        destructible->GetHurt(SkillHurt, true);
        ChangeState(VortaPlayerStateEnum::FrontHitAttack, true);
    } else if (type == ModuleObjectType::Boss) {
        // The search goes up through the parents because the collider touched may belong to a part
        // below the boss's controller.
        if (auto* boss = object->gameObject()->GetComponentInParent<VortaBossEnemyController>())
            boss->ChangeState(BOSS_HURT_STATE);
    } else {
        VortaRunPlayerState::OnHitModuleObject(data);
    }
}

}  // namespace Vorta
