/*
 * Flies the hero in a straight line at a target chosen once, when the state starts, and settles
 * what happens on arrival. StartState aims; Update then moves him each frame until he is within
 * reach, unless a collision reported to OnHitModuleObject comes first. Both routes meet in
 * EnemyCollided, which hurts or avoids the enemy and picks the next state. IgnoreTargetPosition
 * tells Update whether there is a target at all or the plain jump should run.
 */
#include "game/hero/VortaJumpAttackPlayerState.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"
#include "platform/physics/Collider.h"

PLATFORM_REGISTER(Vorta::VortaJumpAttackPlayerState, "Vorta.VortaJumpAttackPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::CollisionData;
using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObjectType;

void VortaJumpAttackPlayerState::StartState() {
    if (auto* controller = VortaHeroMoves::GameController(*this)) controller->EnableShadow(false);
    JumpPlayerState::StartState();
    IgnoreTargetPosition = false;
    // Marks the attack as still open; EnemyCollided clears it once the enemy has been dealt with.
    if (PlayerController) PlayerController->Data.AttackPosition = true;
    if (!AimAtNearestEnemy()) {
        // Set before the state change, so that an Update still arriving here runs the plain jump
        // instead of flying at an old TargetPosition.
        IgnoreTargetPosition = true;
        ChangeState(DefaultTransitionOnFinish, true);
    }
}

bool VortaJumpAttackPlayerState::AimAtNearestEnemy() {
    const auto* above =
        VortaHeroMoves::NearestEnemy(VortaHeroMoves::DetectorOf(*this), EnemyLocation::Up);
    if (!above) return false;
    // A boss without an enemy on it has no attack point: he flies at its body, whose contact
    // sends it into its hurt state.
    if (VortaHeroMoves::IsBossBody(above)) {
        // The collider's centre is preferred because an object's own position need not lie in the
        // middle of its body; without a collider that position has to do.
        const auto* body = above->GetComponent<platform::Collider>();
        TargetPosition = body ? body->bounds().center : above->transform()->position();
        return true;
    }
    auto* enemy = PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<EnemyController>(
        above->gameObject(), true, true);
    // An enemy without an attack point counts as no target, so StartState leaves at once.
    if (!enemy || !enemy->AttackPosition) return false;
    TargetPosition = enemy->AttackPosition->position();
    TargetEnemy = enemy;
    return true;
}

void VortaJumpAttackPlayerState::Update() {
    if (IgnoreTargetPosition) {
        JumpPlayerState::Update();
        return;
    }
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    // The hero's own movement is skipped here along with the base Update, so without a mover he
    // simply stays where he is this frame.
    if (!IsMoving() || !mover) return;
    const auto* config = PlayerController->Config.Get();
    const float speed = config ? config->AttackConfig.RollAttackSpeed : 0.f;
    // The way is measured anew from the hero's present position each frame, but the target stays
    // where it was at the start: an enemy that moves is not followed.
    const platform::Vector3 way = TargetPosition - PlayerController->transform()->position();
    // Never past the target, so that the reach test below cannot be stepped over.
    const float step = std::min(speed * platform::Time::deltaTime(), platform::Magnitude(way));
    // At speed 10 and a frame of 0.02 s the step is 0.2; with only 0.12 left it is cut to 0.12,
    // which puts him on the target and inside REACHED_WITHIN.
    mover->Move(platform::Normalized(way) * step);
    if (platform::Distance(PlayerController->transform()->position(), TargetPosition) <
        REACHED_WITHIN)
        EnemyCollided(TargetEnemy.Get());
}

void VortaJumpAttackPlayerState::OnHitModuleObject(CollisionData& data) {
    auto* touched = data.ModuleObject.Get();
    // -1 stands for nothing touched or an object without a Config; such a hit is left to the base
    // jump.
    const int type = touched && touched->Config ? touched->Config->ObjectType : -1;
    if (type == int(ModuleObjectType::Enemy)) {
        EnemyCollided(touched->GetComponent<EnemyController>());
    } else if (type == int(ModuleObjectType::Boss)) {
        VortaHeroMoves::HurtBoss(touched);
        ChangeState(VortaPlayerStateEnum::UpHitAttack, true);
    } else {
        JumpPlayerState::OnHitModuleObject(data);
    }
}

void VortaJumpAttackPlayerState::EnemyCollided(EnemyController* enemy) {
    // Reaching the target with no enemy to hurt, as at a boss's body, ends the move in the
    // ordinary way.
    if (!PlayerController || !enemy) {
        ApplyTransitionOnFinish();
        return;
    }
    auto& data = PlayerController->Data;
    const auto* config = PlayerController->Config.Get();
    if (config && config->AttackConfig.AvoidAttack) {
        // Contact and the reach test can both report the same enemy; the flag lets only the first
        // of them notify it and change state.
        if (!data.AttackPosition) return;
        data.AttackPosition = false;
        enemy->NotifyAvoided();
        ChangeState(VortaPlayerStateEnum::AvoidEnemyUp, true);
        return;
    }
    data.AttackPosition = false;
    enemy->GetHurt(VortaHeroMoves::AttackOf(PlayerController->CurrentCharacter.Get()), true);
    ChangeState(VortaPlayerStateEnum::AttackOnAir, true);
}

}  // namespace Vorta
