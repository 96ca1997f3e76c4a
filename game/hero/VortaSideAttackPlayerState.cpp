/*
 * Drives the hero sideways at attack speed towards the nearest enemy on the swiped side and
 * settles what he touches. StartActions picks and locks the target. Update steers to its attack
 * point, or leaves the movement to the inherited lane change when IgnoreTargetPosition is set.
 * OnHitModuleObject then chooses between a strike and an avoid. Data.AttackPosition, shared
 * through the player controller, is true while the attack is under way and is cleared by a strike,
 * a counted avoid or the end of the move.
 */
#include "game/hero/VortaSideAttackPlayerState.h"

#include <cmath>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Rotation.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(Vorta::VortaSideAttackPlayerState, "Vorta.VortaSideAttackPlayerState") {
    using Vorta::VortaSideAttackPlayerState;
    type.Field("MustCombineLayer", &VortaSideAttackPlayerState::MustCombineLayer);
    type.Field("TrailName", &VortaSideAttackPlayerState::TrailName);
}

namespace Vorta {

using PlexaRunnerEngine::ChangeLaneDirection;
using PlexaRunnerEngine::CollisionData;
using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyLocation;

namespace {

// Farther ahead than this, the hero turns to face his target.
constexpr float kFaceTargetBeyond = 5.f;

}  // namespace

void VortaSideAttackPlayerState::StartActions() {
    if (auto* controller = VortaHeroMoves::GameController(*this)) controller->EnableShadow(true);
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    // Both the configuration and this state must ask for the layer. FinishActions sets the weight
    // back to 0 in either case.
    if (config && config->AttackConfig.CombileLayers && MustCombineLayer)
        SetAnimatorLayerWeight(1, 1.f);
    VortaChangeLanePlayerState::StartActions();
    // An earlier attack without a target may have left this set, and AimAtNearestEnemy only ever
    // turns it on.
    IgnoreTargetPosition = false;
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
    if (!PlayerController) return;
    PlayerController->Data.AttackPosition = true;
    VortaHeroMoves::ActivateTrail(*this, TrailName, true);
    ChangeLaneSpeed = config ? config->AttackConfig.AttackSpeed : 0.f;
    // The signed copy carries the direction, for instance -12 for a left attack at speed 12.
    // Update here uses the unsigned speed, because the way to the target already has a direction.
    CurrentChangeLaneSpeed = MovesRight() ? ChangeLaneSpeed : -ChangeLaneSpeed;
    AimAtNearestEnemy();
}

// Relies on the caller having checked PlayerController.
void VortaSideAttackPlayerState::AimAtNearestEnemy() {
    auto* enemy = dynamic_cast<DestructibleObject*>(VortaHeroMoves::NearestEnemy(
        EnemyDetector.Get(), MovesRight() ? EnemyLocation::Right : EnemyLocation::Left));
    // A destructible without an attack point is treated like no enemy at all.
    if (!enemy || !enemy->AttackPosition) {
        IgnoreTargetPosition = true;
        return;
    }
    enemy->LockState(true);
    auto* hero = PlayerController->transform();
    const platform::Vector3 from = hero->position();
    TargetPosition = enemy->AttackPosition->position();
    const float width = VortaHeroMoves::TrackWidth(*this);
    // Limits the sideways reach to one track width and keeps the side. With the hero at x = 0 and
    // a width of 4, a target at x = 7 becomes 4 and one at -7 becomes -4; y and z stay as they
    // are.
    if (std::abs(TargetPosition.x - from.x) > width)
        TargetPosition.x = from.x + (TargetPosition.x > from.x ? width : -width);
    // Uses the limited target, so the hero faces where he is really going and the clamp has to
    // come first. A target 6 units ahead turns him, one exactly 5 ahead does not.
    if (TargetPosition.z - from.z > kFaceTargetBeyond)
        hero->SetRotation(platform::LookRotation(TargetPosition - from));
}

void VortaSideAttackPlayerState::Update() {
    if (IgnoreTargetPosition) {
        VortaChangeLanePlayerState::Update();
        return;
    }
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const platform::Vector3 way = TargetPosition - PlayerController->transform()->position();
    // Normalizing keeps the pace at ChangeLaneSpeed however far the target is.
    mover->Move(platform::Normalized(way) * (ChangeLaneSpeed * platform::Time::deltaTime()));
    // Arrival is judged by z alone, on the position after the move. With the target at z = 20 and
    // an Offset of 1, the attack ends once the hero is at 19 or beyond, whatever his x.
    if (PlayerController->transform()->position().z < TargetPosition.z - Offset) return;
    IsStarted = false;
    ApplyTransitionOnFinish();
}

void VortaSideAttackPlayerState::ApplyTransitionOnFinish() {
    // Cleared before the transition, so the next state does not start with the attack still marked
    // as under way.
    if (PlayerController) PlayerController->Data.AttackPosition = false;
    VortaChangeLanePlayerState::ApplyTransitionOnFinish();
}

void VortaSideAttackPlayerState::OnChangeLane(ChangeLaneDirection direction) {
    // Nothing changes until the attack ends, and a later swipe replaces an earlier one.
    TransitionOnFinish = LaneChangeId(direction);
}

void VortaSideAttackPlayerState::OnHitModuleObject(CollisionData& data) {
    auto* touched = data.ModuleObject.Get();
    if (!VortaHeroMoves::IsEnemyOrBoss(touched)) {
        VortaChangeLanePlayerState::OnHitModuleObject(data);
        return;
    }
    if (!PlayerController) return;
    const auto* config = PlayerController->Config.Get();
    // A character that avoids attacks can still strike, if CanBreakBoxesBySide accepts the touched
    // object.
    const bool attacks =
        PlayerController->CurrentCharacter && config && !config->AttackConfig.AvoidAttack;
    if (attacks || CanBreakBoxesBySide(touched->GetComponent<DestructibleObject>())) {
        PlayerController->Data.AttackPosition = false;
        AttackModuleObject(data);
    } else {
        AvoidModuleObject(data);
    }
}

void VortaSideAttackPlayerState::AttackModuleObject(CollisionData& data) {
    auto* touched = data.ModuleObject.Get();
    // The boss and box branches return early, so neither goes through AttackAffectedEnemies.
    if (VortaHeroMoves::IsWarlox(touched)) {
        VortaHeroMoves::HurtBoss(touched);
        ChangeState(StrikeId(), true);
        return;
    }
    if (auto* box = touched ? touched->GetComponent<VortaDestructibleBoxController>() : nullptr) {
        const auto* character = PlayerController->CurrentCharacter.Get();
        // A box takes the current character's attack value, while AttackAffectedEnemies uses the
        // main character's.
        box->GetHurt(VortaHeroMoves::AttackOf(character), true);
        // Only the character with this Id gets the box strikes; the others use the ordinary strike
        // of that side.
        const bool human = character && character->Id == "Vorta";
        ChangeState(!human         ? StrikeId()
                    : MovesRight() ? int(VortaPlayerStateEnum::RightHitBoxAttack)
                                   : int(VortaPlayerStateEnum::LeftHitBoxAttack),
                    true);
        return;
    }
    AttackAffectedEnemies(data);
    ChangeState(StrikeId(), true);
}

void VortaSideAttackPlayerState::AvoidModuleObject(CollisionData& data) {
    auto* touched = data.ModuleObject.Get();
    auto* enemy = touched ? touched->GetComponent<EnemyController>() : nullptr;
    if (!enemy) return;
    if (VortaHeroMoves::IsWarlox(touched)) {
        // The hero goes back the way he came: moving right, he returns to the left.
        ChangeState(MovesRight() ? int(VortaPlayerStateEnum::ReturnToTrackLeft)
                                 : int(VortaPlayerStateEnum::ReturnToTrackRight),
                    true);
        return;
    }
    // A second contact with the enemy passed counts no second avoid.
    if (!PlayerController->Data.AttackPosition) return;
    // Must be cleared for the check above to stop a second contact.
    PlayerController->Data.AttackPosition = false;
    // Releases the lock set in AimAtNearestEnemy if this enemy was the target.
    enemy->LockState(false);
    enemy->NotifyAvoided();
    ChangeState(MovesRight() ? int(VortaPlayerStateEnum::AvoidEnemyRight)
                             : int(VortaPlayerStateEnum::AvoidEnemyLeft),
                true);
}

void VortaSideAttackPlayerState::AttackAffectedEnemies(CollisionData& data) {
    // Hurt with the human hero's attack, also while transformed.
    const int attack = VortaHeroMoves::AttackOf(PlayerController->MainCharacter.Get());
    for (DestructibleObject* object :
         VortaHeroMoves::AffectedObjects(EnemyDetector.Get(), data.ModuleObject.Get()))
        object->GetHurt(attack, true);
}

bool VortaSideAttackPlayerState::CanBreakBoxesBySide(DestructibleObject* object) {
    return VortaHeroMoves::CanBreakBoxesBySide(*this, object);
}

int VortaSideAttackPlayerState::StrikeId() const {
    return MovesRight() ? VortaPlayerStateEnum::RightHitAttack
                        : VortaPlayerStateEnum::LeftHitAttack;
}

void VortaSideAttackPlayerState::FinishState() {
    VortaChangeLanePlayerState::FinishState();
    BackToCenterLane();
    // Undoes the turn towards the target that AimAtNearestEnemy may have made.
    if (PlayerController) PlayerController->transform()->SetRotation(platform::Identity);
    VortaHeroMoves::ActivateTrail(*this, TrailName, false);
}

void VortaSideAttackPlayerState::FinishActions() {
    VortaChangeLanePlayerState::FinishActions();
    // The list was filled when the swipe was handled in the run; emptying it keeps these objects
    // out of a later attack.
    if (EnemyDetector) EnemyDetector->ClearObjectsToDestroy();
    SetAnimatorLayerWeight(1, 0.f);
}

}  // namespace Vorta
