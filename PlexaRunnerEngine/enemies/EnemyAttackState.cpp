/*
 * Saves the enemy's box on start, then shifts it and sets its attack width if the hero is in
 * another lane. Three paths put the saved box back: Update, once the hero is close ahead or behind
 * but far to the side; ResetToIdle, after RestoreDelay; and FinishActions, when the state ends.
 * They share the saved centre and size, so these must be taken before the box is changed. Restored
 * keeps Update from repeating its work within one attack.
 */
#include "PlexaRunnerEngine/enemies/EnemyAttackState.h"

#include <cmath>

#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyAttackState, "PlexaRunnerEngine.EnemyAttackState") {
    using PlexaRunnerEngine::EnemyAttackState;
    type.Field("MoveControllerOffset", &EnemyAttackState::MoveControllerOffset);
    type.Field("RestoreDelay", &EnemyAttackState::RestoreDelay);
    type.Field("ColliderXSize", &EnemyAttackState::ColliderXSize);
    type.Field("XOffsetToAttack", &EnemyAttackState::XOffsetToAttack);
    type.Field("ZOffsetToAttack", &EnemyAttackState::ZOffsetToAttack);
    type.Method("ResetToIdle", &EnemyAttackState::ResetToIdle);
}

namespace PlexaRunnerEngine {

namespace {

const platform::Vector3 FORWARD_LOOK(0.f, 0.f, -1.f);

// The hero is dodging an enemy: the attack then shows no animation.
bool IsDodging(const PlayerController* hero) {
    // Only the first active state counts; no hero or no state means he is not dodging.
    if (!hero || hero->ActiveStates.empty() || !hero->ActiveStates.front()) return false;
    const int id = hero->ActiveStates.front()->Id;
    // A range test, so the dodge ids must stay together between these two values.
    return id >= PlayerStateEnum::AvoidEnemyFront && id <= PlayerStateEnum::AvoidEnemyUp;
}

// The first object of that name on `root` or below it, depth first.
platform::GameObject* FindByName(platform::Transform* root, const std::string& name) {
    if (root->gameObject()->name() == name) return root->gameObject();
    for (int i = 0; i < root->childCount(); ++i)
        if (auto* found = FindByName(root->GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

void EnemyAttackState::StartActions() {
    EnemyState::StartActions();
    if (!EnemyController) return;
    if (const auto* config = Config()) CanFly = config->CanFly;
    // The box belongs to the enemy and outlasts this state, so its centre and size are saved
    // before ChangeColliderPosition alters them.
    EnemyCollider = EnemyController->GetComponent<platform::BoxCollider>();
    if (EnemyCollider) {
        ColliderInitialPosition = EnemyCollider->center();
        ColliderInitialSize = EnemyCollider->size();
    }
    auto* hero = EnemyController->Player.Get();
    // Without a hero the enemy's own lane is passed: the lanes then match and the box stays as it
    // is.
    ChangeColliderPosition(hero ? hero->Data.ActualLane : EnemyController->GetActualLane());
    EnemyObject = FindByName(EnemyController->transform(), "Enemy");
    PlayerTransform = hero ? hero->transform() : nullptr;
    EnemyController->ActivateBall(true);
}

void EnemyAttackState::ChangeColliderPosition(int PlayerLane) {
    LookAtPoint = FORWARD_LOOK;
    const int enemyLane = EnemyController->GetActualLane();
    if (enemyLane != PlayerLane) {
        const bool heroOnRight = enemyLane < PlayerLane;
        const float shift = heroOnRight ? MoveControllerOffset : -MoveControllerOffset;
        LookAtPoint =
            EnemyTransform()->position() + platform::Vector3(heroOnRight ? 4.5f : -1.5f, 0.f, 0.f);
        if (EnemyCollider) {
            const platform::Vector3 size = EnemyCollider->size();
            EnemyCollider->SetSize(platform::Vector3(ColliderXSize, size.y, size.z));
            const platform::Vector3 c = EnemyCollider->center();
            // The shift is added to a centre at or right of zero and subtracted from one left of
            // it. With an offset of 3 and the hero on the right, a centre of 1.5 moves to 4.5 and
            // one of -1.5 to -4.5.
            EnemyCollider->SetCenter(
                platform::Vector3(c.x < 0.f ? c.x - shift : c.x + shift, c.y, c.z));
        }
    }
    // Outside the lane test, so an attack on a hero in the same lane ends too. The call goes by
    // name and needs the method registered under it above.
    Invoke("ResetToIdle", RestoreDelay);
}

void EnemyAttackState::Update() {
    if (Restored || !EnemyCollider || !PlayerTransform || !EnemyController) return;
    const platform::Transform* point =
        EnemyController->AttackPosition ? EnemyController->AttackPosition.Get() : EnemyTransform();
    const platform::Vector3 enemy = point->position();
    const platform::Vector3 hero = PlayerTransform->position();
    // Both limits are strict. With the defaults, a hero 2 away in z and 6 to the side brings the
    // box back; one only 3 to the side leaves it widened.
    if (std::abs(enemy.z - hero.z) < ZOffsetToAttack &&
        std::abs(hero.x - enemy.x) > XOffsetToAttack) {
        Restored = true;
        RestoreCollider();
    }
}

void EnemyAttackState::RestoreCollider() {
    if (!EnemyCollider) return;
    EnemyCollider->SetCenter(ColliderInitialPosition);
    EnemyCollider->SetSize(ColliderInitialSize);
    // Also switches the box on, even if something else had switched it off during the attack.
    EnemyCollider->SetEnabled(true);
}

void EnemyAttackState::ResetToIdle() {
    // The box, the detectors and the facing are put back first, and the change to Idle comes last.
    RestoreCollider();
    Restored = false;
    if (!EnemyController) return;
    if (auto* detectors = EnemyController->GetComponent<EnemyDetectors>())
        detectors->ActivateAllStatesDetectors();
    LookAtPoint = FORWARD_LOOK;
    if (EnemyObject) EnemyObject->transform()->LookAt(LookAtPoint);
    ChangeState(EnemyStateEnum::Idle, true);
}

void EnemyAttackState::FinishActions() {
    Restored = false;
    // Covers an attack cut short before its delay is over, which would otherwise leave the enemy
    // with the widened box.
    RestoreCollider();
    EnemyState::FinishActions();
}

void EnemyAttackState::SetAnimationTrigger() {
    // Only the animation is skipped for a dodging hero; the box changes do not depend on it.
    if (!IsDodging(EnemyController ? EnemyController->Player.Get() : nullptr))
        EnemyState::SetAnimationTrigger();
}

}  // namespace PlexaRunnerEngine
