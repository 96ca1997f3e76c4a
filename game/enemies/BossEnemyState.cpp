/*
 * Runs the life of one boss state: Init clears the flags, StartState and FinishState do their work
 * once each, and PauseState follows the game's pause event while the state is enabled. These steps
 * keep the flags and call StartActions, PauseActions and FinishActions, which hold the effects and
 * can be overridden. ChangeState passes the next state's id to the boss controller, whose animator
 * and hurt flag the state also sets.
 */
#include "game/enemies/BossEnemyState.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "game/enemies/VortaBossEnemyController.h"
#include "game/flow/VortaGameManager.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"

PLATFORM_REGISTER(Vorta::BossEnemyState, "Vorta.BossEnemyState") {
    using Vorta::BossEnemyState;
    type.Field("Id", &BossEnemyState::Id);
    type.Field("DefaultTransitionOnFinish", &BossEnemyState::DefaultTransitionOnFinish);
    type.Field("AnimationTriggers", &BossEnemyState::AnimationTriggers);
    type.Field("RandomAnimation", &BossEnemyState::RandomAnimation);
    type.Field("BossController", &BossEnemyState::BossController);
    type.Field("DestroyOnFinish", &BossEnemyState::DestroyOnFinish);
    type.Field("IsExclusiveState", &BossEnemyState::IsExclusiveState);
    type.Field("SFXList", &BossEnemyState::SFXList);
    type.Field("CanGetHurt", &BossEnemyState::CanGetHurt);
}

namespace Vorta {

void BossEnemyState::Init() {
    IsStarted = false;
    IsFinished = false;
    IsPaused = false;
    TransitionOnFinish = int(DefaultTransitionOnFinish);
}

void BossEnemyState::OnEnable() {
    VortaGameManager::OnGamePause.Subscribe(this, &BossEnemyState::PauseState);
}

void BossEnemyState::OnDisable() {
    VortaGameManager::OnGamePause.Unsubscribe(this, &BossEnemyState::PauseState);
}

void BossEnemyState::StartState() {
    if (IsStarted) return;
    // Comes before StartActions so that the boss's animator, which an earlier pause may have left
    // disabled, is enabled again when the animation trigger is set.
    PauseState(false);
    StartActions();
    // Set after StartActions, so IsRunning() is still false while they run.
    IsStarted = true;
}

void BossEnemyState::PauseState(bool pause) {
    IsPaused = pause;
    PauseActions(pause);
}

void BossEnemyState::FinishState() {
    if (IsFinished) return;
    FinishActions();
    IsFinished = true;
}

void BossEnemyState::StartActions() {
    // Range leaves out its upper end: with three clips the index is 0, 1 or 2. An empty list is
    // skipped, as there would be nothing to index.
    if (!SFXList.empty())
        PlayBossSound(SFXList[size_t(platform::Random::Range(0, int(SFXList.size())))].Get());
    SetAnimationTrigger();
    // Overwrites any value set before the start; an override of StartActions has to choose another
    // transition after calling this one.
    TransitionOnFinish = int(DefaultTransitionOnFinish);
    if (BossController) BossController->CanGetHurt = CanGetHurt;
}

void BossEnemyState::PauseActions(bool isPaused) {
    if (auto* animator = BossController ? BossController->Animator.Get() : nullptr)
        animator->SetEnabled(!isPaused);
}

void BossEnemyState::FinishActions() {
    if (DestroyOnFinish) platform::Object::Destroy(gameObject());
}

void BossEnemyState::ChangeState(int newStateId, bool finishCurrentState) {
    ChangeState(this, newStateId, finishCurrentState);
}

void BossEnemyState::ChangeState(BossEnemyState* currentState, int newStateId,
                                 bool finishCurrentState) {
    // Checked before finishing anything, so without a boss the current state is not ended either.
    if (!BossController) {
        platform::Log::Warning("Boss state " + gameObject()->name() + " has no boss to change");
        return;
    }
    // The old state's FinishActions run before the boss is asked for the new state.
    if (finishCurrentState && currentState) currentState->FinishState();
    BossController->ChangeState(newStateId);
}

void BossEnemyState::SetAnimationTrigger() {
    platform::Animator* animator = BossController ? BossController->Animator.Get() : nullptr;
    if (!animator || AnimationTriggers.empty()) return;
    const int count = int(AnimationTriggers.size());
    // Without RandomAnimation the first trigger is always used and the others are ignored.
    const int index = RandomAnimation ? platform::Random::Range(0, count) : 0;
    const std::string& trigger = AnimationTriggers[size_t(index)];
    if (!trigger.empty()) animator->SetTrigger(trigger);
}

void BossEnemyState::PlayBossSound(platform::AudioClip* clip) {
    PlexaRunnerEngine::GameManager* game =
        clip ? PlexaRunnerEngine::GameManager::Instance() : nullptr;
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(clip);
}

PlexaRunnerEngine::PlayerController* BossEnemyState::Hero() {
    PlexaRunnerEngine::PlayerManager* players = PlexaRunnerEngine::PlayerManager::Instance();
    return players ? players->PlayerController() : nullptr;
}

platform::Transform* BossEnemyState::BossTransform() const {
    return BossController ? BossController->transform() : nullptr;
}

void BossEnemyState::MoveBossForward(float distance) const {
    if (auto* boss = BossTransform())
        boss->SetPosition(boss->position() + platform::Vector3(0.f, 0.f, distance));
}

}  // namespace Vorta
