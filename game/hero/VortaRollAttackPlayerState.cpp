/*
 * Runs the roll as an attack. Starting it raises the AttackPosition flag, replaces the roll's
 * speed and distance with the attack's and shows the trail; finishing takes the trail and the
 * layer weight back. A hit on an enemy or boss goes to Avoid or Attack, which act on the object
 * first and then change the state, while other hits keep the base roll's handling.
 */
#include "game/hero/VortaRollAttackPlayerState.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/enemies/VortaEnemyController.h"
#include "game/hero/VortaEnemyDetector.h"
#include "game/hero/VortaHeroMoves.h"
#include "game/hero/VortaPlayerController.h"
#include "game/hero/VortaPlayerStateEnum.h"
#include "game/track/VortaDestructibleBoxController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaRollAttackPlayerState, "Vorta.VortaRollAttackPlayerState") {
    type.Field("TrailName", &Vorta::VortaRollAttackPlayerState::TrailName);
}

namespace Vorta {

using PlexaRunnerEngine::CollisionData;
using PlexaRunnerEngine::DestructibleObject;
using PlexaRunnerEngine::EnemyController;
using PlexaRunnerEngine::EnemyLocation;
using PlexaRunnerEngine::ModuleObject;

void VortaRollAttackPlayerState::StartActions() {
    auto* controller = VortaHeroMoves::GameController(*this);
    if (controller) controller->EnableShadow(true);
    if (PlayerController) PlayerController->Data.AttackPosition = true;
    RollPlayerState::StartActions();
    const auto* config = VortaHeroMoves::ConfigOf(*this);
    if (!config) return;
    // Written after the base start, so the attack's values replace any the base has set. Without a
    // config the roll keeps the base values and no trail is switched on.
    RollSpeed = config->AttackConfig.RollAttackSpeed;
    MaxRollDistance = config->AttackConfig.RollAttackDistance;
    if (config->AttackConfig.CombileLayers) SetAnimatorLayerWeight(1, 1.f);
    VortaHeroMoves::ActivateTrail(*this, TrailName, true);
}

void VortaRollAttackPlayerState::FinishActions() {
    RollPlayerState::FinishActions();
    // Reset without asking for CombileLayers, so the layer goes back to 0 even if the config is no
    // longer the one the roll started with.
    SetAnimatorLayerWeight(1, 0.f);
    VortaHeroMoves::ActivateTrail(*this, TrailName, false);
}

void VortaRollAttackPlayerState::OnHitModuleObject(CollisionData& data) {
    auto* touched = data.ModuleObject.Get();
    if (!VortaHeroMoves::IsEnemyOrBoss(touched)) {
        RollPlayerState::OnHitModuleObject(data);
        return;
    }
    if (!PlayerController) return;
    const auto* config = PlayerController->Config.Get();
    // A hero without a current character or config also takes the avoiding path; Attack can
    // therefore use the character without a null test.
    if (!PlayerController->CurrentCharacter || !config || config->AttackConfig.AvoidAttack)
        Avoid(touched);
    else
        Attack(touched);
}

void VortaRollAttackPlayerState::Avoid(ModuleObject* touched) {
    if (auto* enemy = touched->GetComponent<EnemyController>()) {
        // The sorcerer boss is rolled past.
        if (VortaHeroMoves::IsWarlox(touched)) return;
        // The flag lives in the controller's data, not in this state, so it is lowered before the
        // next state begins.
        PlayerController->Data.AttackPosition = false;
        enemy->NotifyAvoided();
        ChangeState(VortaPlayerStateEnum::AvoidEnemyFront, true);
        return;
    }
    if (auto* box = touched->GetComponent<VortaDestructibleBoxController>())
        box->GetHurt(VortaHeroMoves::AttackOf(PlayerController->CurrentCharacter.Get()), true);
    // Reached by objects with no EnemyController, whether or not a box was hurt.
    ChangeState(VortaPlayerStateEnum::LeftHitBoxAttack, true);
}

void VortaRollAttackPlayerState::Attack(ModuleObject* touched) {
    PlayerController->Data.AttackPosition = false;
    // The boss is tested before the character, so Quadrox hurts him too instead of throwing him.
    if (VortaHeroMoves::IsWarlox(touched)) {
        VortaHeroMoves::HurtBoss(touched);
        ChangeState(VortaPlayerStateEnum::FrontHitAttack, true);
        return;
    }
    const auto* character = PlayerController->CurrentCharacter.Get();
    const int attack = VortaHeroMoves::AttackOf(character);
    if (character->Id == "Quadrox") {
        Throw(touched, attack);
        ChangeState(VortaPlayerStateEnum::ThrowObjects, true);
        return;
    }
    // The front strike follows even when the object has no DestructibleObject to hurt.
    if (auto* object = touched->GetComponent<DestructibleObject>()) object->GetHurt(attack, true);
    ChangeState(VortaPlayerStateEnum::FrontHitAttack, true);
}

void VortaRollAttackPlayerState::Throw(ModuleObject* touched, int attack) {
    auto* detector = VortaHeroMoves::DetectorOf(*this);
    // The cast gives null both when no enemy is found and when the one found is not destructible.
    // The throw then aims at the world origin, as it does for a target without an AttackPosition.
    const auto* target = dynamic_cast<DestructibleObject*>(
        VortaHeroMoves::NearestEnemy(detector, EnemyLocation::RightDown));
    const platform::Vector3 point = target && target->AttackPosition
                                        ? target->AttackPosition->position()
                                        : platform::Vector3(0.f);
    // The order decides the outcome: a box is thrown, then an enemy that allows it. An enemy with
    // CanBeThrow off falls through to the last branch and takes the attack value as ordinary
    // damage.
    if (auto* box = touched->GetComponent<VortaDestructibleBoxController>()) {
        box->ThrowObject(point);
        return;
    }
    auto* enemy = touched->GetComponent<VortaEnemyController>();
    if (enemy && enemy->CanBeThrow)
        enemy->ThrowEnemy(point);
    else if (auto* other = touched->GetComponent<DestructibleObject>())
        other->GetHurt(attack, true);
}

}  // namespace Vorta
