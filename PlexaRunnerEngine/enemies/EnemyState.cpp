/*
 * Gives enemy states their life cycle, their answers to hits and the helpers that reach the owning
 * enemy. StartState, PauseState and FinishState keep the flags and call the matching Actions
 * methods, which raise events shared by all states and can be extended by derived ones. A change
 * of state is passed on to the owner's controller, not made here. Values read from the owner fall
 * back to null or zero when it is missing.
 */
#include "PlexaRunnerEngine/enemies/EnemyState.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyState, "PlexaRunnerEngine.EnemyState") {
    using PlexaRunnerEngine::EnemyState;
    type.Field("Id", &EnemyState::Id);
    type.Field("DefaultTransitionOnFinish", &EnemyState::DefaultTransitionOnFinish);
    type.Field("AnimationTriggers", &EnemyState::AnimationTriggers);
    type.Field("RandomAnimation", &EnemyState::RandomAnimation);
    type.Field("EnemyController", &EnemyState::EnemyController);
    type.Field("DestroyOnFinish", &EnemyState::DestroyOnFinish);
    type.Field("IsExclusiveState", &EnemyState::IsExclusiveState);
    type.Field("SFX", &EnemyState::SFX);
}

namespace PlexaRunnerEngine {

platform::Event<EnemyState*> EnemyState::OnEnemyStateStarted;
platform::Event<EnemyState*> EnemyState::OnEnemyStateFinished;
platform::Event<EnemyState*, bool> EnemyState::OnEnemyStatePaused;
platform::Event<float> EnemyState::OnEnemyHitPlayer;
platform::Event<float> EnemyState::OnEnemyHitProjectile;

// Makes the state ready to start. TransitionOnFinish is a working copy, so changing it later
// leaves the registered default as it was.
void EnemyState::Init() {
    IsStarted = false;
    IsFinished = false;
    IsPaused = false;
    TransitionOnFinish = DefaultTransitionOnFinish;
}

void EnemyState::OnHitProjectile(bool applyPushIfPossible) {
    // The event carries the health as it stands, so the damage has to be taken off before this
    // call.
    OnEnemyHitProjectile.Raise(float(Health()));
    // Unlike in OnGetHurtEnemy, a push needs health left: with health 0 and a push length of 2
    // this goes straight to Die, where the other goes to GoBack.
    if (applyPushIfPossible && GoBackDistance() > 0.f && Health() > 0)
        ChangeState(EnemyStateEnum::GoBack, true);
    else if (Health() <= 0)
        ChangeState(EnemyStateEnum::Die, true);
}

void EnemyState::OnHitPlayer(bool applyPushIfPossible) {
    OnEnemyHitPlayer.Raise(float(Health()));
    OnGetHurtEnemy(applyPushIfPossible);
}

void EnemyState::OnGetHurtEnemy(bool applyPushIfPossible) {
    // A push-back starts even without health left: it ends in death.
    if (applyPushIfPossible && GoBackDistance() > 0.f)
        ChangeState(EnemyStateEnum::GoBack, true);
    else if (Health() <= 0)
        ChangeState(EnemyStateEnum::Die, true);
}

void EnemyState::StartState() {
    if (IsStarted) return;
    // Raises the paused event with false, so listeners hear that before the started event.
    PauseState(false);
    StartActions();
    // Set after the actions, so code that tests IsStarted, such as KeepFacingHero, holds back
    // until the start is complete.
    IsStarted = true;
}

// Has no guard: each call raises the event, even when the value stays the same.
void EnemyState::PauseState(bool pause) {
    IsPaused = pause;
    PauseActions(pause);
}

void EnemyState::FinishState() {
    // Once a finish is complete, later calls end here, so the event and the destruction are not
    // repeated.
    if (IsFinished) return;
    FinishActions();
    IsFinished = true;
}

void EnemyState::StartActions() {
    OnEnemyStateStarted.Raise(this);
    // The manager is looked up only when a sound is set. If it or its sound manager is missing,
    // the state starts silently and still sets its animation.
    GameManager* game = SFX ? GameManager::Instance() : nullptr;
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(SFX.Get());
    SetAnimationTrigger();
}

void EnemyState::PauseActions(bool isPaused) {
    OnEnemyStatePaused.Raise(this, isPaused);
}

void EnemyState::FinishActions() {
    // Raised before the object is destroyed, so listeners still receive a usable state.
    OnEnemyStateFinished.Raise(this);
    if (DestroyOnFinish) platform::Object::Destroy(gameObject());
}

void EnemyState::ChangeState(int newStateId, bool finishCurrentState) {
    ChangeState(this, newStateId, finishCurrentState);
}

// The shorter overload ends here too, so overriding this one catches both. Without an owner the
// request is dropped.
void EnemyState::ChangeState(EnemyState* /*currentState*/, int newStateId,
                             bool finishCurrentState) {
    if (EnemyController) EnemyController->ChangeState(newStateId, finishCurrentState);
}

void EnemyState::SetAnimationTrigger() {
    platform::Animator* animator = EnemyController ? EnemyController->Animator.Get() : nullptr;
    if (!animator || AnimationTriggers.empty()) return;
    const int count = int(AnimationTriggers.size());
    // With RandomAnimation off the first trigger is taken each time. An empty name in the list
    // leaves the animation unchanged for that pick.
    const int index = RandomAnimation ? platform::Random::Range(0, count) : 0;
    const std::string& trigger = AnimationTriggers[size_t(index)];
    if (!trigger.empty()) animator->SetTrigger(trigger);
}

// An owner without a configuration counts as having no health, so a hit on it leads to Die.
int EnemyState::Health() const {
    const auto* config = Config();
    return config ? config->Health : 0;
}

float EnemyState::GoBackDistance() const {
    const auto* config = Config();
    return config ? config->GoBackDistance : 0.f;
}

platform::Transform* EnemyState::EnemyTransform() const {
    return EnemyController ? EnemyController->transform() : nullptr;
}

const EnemyConfig* EnemyState::Config() const {
    return EnemyController ? EnemyController->EnemyConfig.Get() : nullptr;
}

platform::GameObject* EnemyState::EnemyModel() const {
    auto* enemy = EnemyTransform();
    return enemy && enemy->childCount() > 0 ? enemy->GetChild(0)->gameObject() : nullptr;
}

void EnemyState::StartWatchingHero(platform::Ref<platform::GameObject>& model,
                                   platform::Ref<platform::Transform>& hero) {
    if (!EnemyController) return;
    model = EnemyModel();
    auto* player = EnemyController->Player.Get();
    hero = player ? player->transform() : nullptr;
    // Reached even when the model or the hero is missing; FaceLevel then turns nothing.
    EnemyController->ActivateRays(true);
}

void EnemyState::KeepFacingHero(const platform::Ref<platform::GameObject>& model,
                                const platform::Ref<platform::Transform>& hero) const {
    if (IsStarted && !IsFinished && !IsPaused) FaceLevel(model.Get(), hero.Get());
}

void EnemyState::FaceLevel(platform::GameObject* model, const platform::Transform* target) {
    if (!model || !target) return;
    const platform::Vector3 point = target->position();
    // The model's own height replaces the target's, so it does not tilt: a model at height 1 and a
    // hero at (3, 0, 10) give the point (3, 1, 10).
    model->transform()->LookAt(
        platform::Vector3(point.x, model->transform()->position().y, point.z));
}

void EnemyState::MoveEnemy(platform::Vector3 step) const {
    // Moves the enemy's root object, so the model under it and its other children go along.
    if (auto* enemy = EnemyTransform()) enemy->SetPosition(enemy->position() + step);
}

}  // namespace PlexaRunnerEngine
