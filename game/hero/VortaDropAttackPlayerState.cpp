/*
 * Steers the hero straight at a point fixed when the attack starts, then decides on contact
 * between a strike and a bounce. While IgnoreTargetPosition is false, Update does its own
 * movement; once it is true, the base drop moves him instead. A touched enemy leads either to
 * AttackFromAbove, without damage from this state, or to AttackAffectedEnemies and DropHitAttack.
 * FinishActions empties the detector's list, so the damage has to be dealt before the state ends.
 */
#include "game/hero/VortaDropAttackPlayerState.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "game/hero/VortaAttackEnemyPlayerState.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(Vorta::VortaDropAttackPlayerState, "Vorta.VortaDropAttackPlayerState") {}

namespace Vorta {

using PlexaRunnerEngine::CollisionData;
using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObjectType;

void VortaDropAttackPlayerState::StartActions() {
    DropPlayerState::StartActions();
    if (PlayerController) PlayerController->Data.AttackPosition = true;
    // AimAtNearestEnemy sets this flag but does not clear it, so a value left from the previous
    // attack must be reset first.
    IgnoreTargetPosition = false;
    // The detector has to be in place before aiming, which searches through it.
    EnemyDetector = VortaHeroMoves::DetectorOf(*this);
    AimAtNearestEnemy();
    if (auto* character = PlayerController ? PlayerController->CurrentCharacter.Get() : nullptr)
        character->ActivateAttackEffects(PlexaRunnerEngine::ChangeLaneDirection::None, true);
}

void VortaDropAttackPlayerState::AimAtNearestEnemy() {
    const auto* below = dynamic_cast<DestructibleObject*>(
        VortaHeroMoves::NearestEnemy(EnemyDetector.Get(), EnemyLocation::Down));
    // An enemy without an attack point is treated like no enemy at all: the plain drop takes over
    // from the first update.
    if (!below || !below->AttackPosition || !PlayerController) {
        IgnoreTargetPosition = true;
        return;
    }
    // The point is read once, so the hero does not follow an enemy that moves afterwards.
    const platform::Vector3 point = below->AttackPosition->position();
    // The hero stays in his lane.
    TargetPosition = {PlayerController->transform()->position().x, point.y, point.z};
}

void VortaDropAttackPlayerState::Update() {
    if (IgnoreTargetPosition) {
        DropPlayerState::Update();
        return;
    }
    auto* mover = PlayerController ? PlayerController->characterController.Get() : nullptr;
    if (!IsMoving() || !mover) return;
    const auto* config = PlayerController->Config.Get();
    const float speed = config ? config->AttackConfig.AttackSpeed : 0.f;
    const platform::Vector3 way = TargetPosition - PlayerController->transform()->position();
    const float remaining = platform::Magnitude(way);
    // The step is capped at the distance left, so he cannot overshoot: at speed 20 and a frame of
    // 0.05 s the full step is 1, but with 0.4 left he moves 0.4 and the next update is the plain
    // drop.
    mover->Move(platform::Normalized(way) *
                std::min(speed * platform::Time::deltaTime(), remaining));
    // At the point with nothing touched (the enemy died or lost its collider): the plain drop
    // takes him down.
    if (speed * platform::Time::deltaTime() >= remaining) IgnoreTargetPosition = true;
}

void VortaDropAttackPlayerState::OnHitModuleObject(CollisionData& data) {
    auto* touched = data.ModuleObject.Get();
    // Things that are not enemies, or have no configuration, get the base drop's handling.
    if (!touched || !touched->Config ||
        touched->Config->ObjectType != int(ModuleObjectType::Enemy)) {
        DropPlayerState::OnHitModuleObject(data);
        return;
    }
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    auto* enemy = touched->GetComponent<EnemyController>();
    // An avoiding character still strikes when CanBreakBoxesBySide accepts the object. A config
    // that is not null also proves that PlayerController is set, which the branch relies on.
    if (config && config->AttackConfig.AvoidAttack &&
        !CanBreakBoxesBySide(touched->GetComponent<DestructibleObject>())) {
        // The bounce happens even if the touched object has no EnemyController; it just goes
        // unreported.
        if (enemy) {
            PlayerController->Data.AttackPosition = false;
            enemy->NotifyAvoided();
        }
        ChangeState(VortaPlayerStateEnum::AttackFromAbove, true);
        return;
    }
    // Damage comes before the state change because leaving this state clears the objects collected
    // for it.
    AttackAffectedEnemies(data);
    // Shared through a static member, and null when the touched object has no EnemyController.
    VortaAttackEnemyPlayerState::TargetEnemy = enemy;
    ChangeState(VortaPlayerStateEnum::DropHitAttack, true);
}

void VortaDropAttackPlayerState::AttackAffectedEnemies(CollisionData& data) {
    if (!PlayerController) return;
    // Read once, so each affected object is hurt by the same attack value.
    const int attack = VortaHeroMoves::AttackOf(PlayerController->CurrentCharacter.Get());
    for (DestructibleObject* object :
         VortaHeroMoves::AffectedObjects(EnemyDetector.Get(), data.ModuleObject.Get())) {
        object->GetHurt(attack, true);
        PlayerController->Data.AttackPosition = false;
    }
}

bool VortaDropAttackPlayerState::CanBreakBoxesBySide(DestructibleObject* object) {
    return VortaHeroMoves::CanBreakBoxesBySide(*this, object);
}

void VortaDropAttackPlayerState::FinishActions() {
    DropPlayerState::FinishActions();
    // What this attack was handed is spent: a later attack never hurts it.
    if (EnemyDetector) EnemyDetector->ClearObjectsToDestroy();
}

}  // namespace Vorta
