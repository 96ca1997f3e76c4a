#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/loop/Event.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

class EnemyConfig;
class EnemyController;

// Base of every enemy state: a component on its own object, cloned from a template by the
// enemy's factory, started and finished once each. Hits on the enemy reach the active state.
class EnemyState : public platform::Behaviour {
    PLATFORM_TYPE(EnemyState, platform::Behaviour)

  public:
    static platform::Event<EnemyState*> OnEnemyStateStarted;
    static platform::Event<EnemyState*> OnEnemyStateFinished;
    static platform::Event<EnemyState*, bool> OnEnemyStatePaused;
    // The enemy's health after the hit.
    static platform::Event<float> OnEnemyHitPlayer;
    static platform::Event<float> OnEnemyHitProjectile;

    int Id = 0;
    int DefaultTransitionOnFinish = 0;
    std::vector<std::string> AnimationTriggers;
    bool RandomAnimation = true;
    platform::Ref<PlexaRunnerEngine::EnemyController> EnemyController;
    bool DestroyOnFinish = true;
    bool IsExclusiveState = false;
    platform::Ref<platform::AudioClip> SFX;
    int TransitionOnFinish = 0;
    bool IsStarted = false;
    bool IsFinished = false;
    bool IsPaused = false;

    virtual void Init();
    virtual void OnHitProjectile(bool applyPushIfPossible);
    virtual void OnHitPlayer(bool applyPushIfPossible);
    virtual void OnGetHurtEnemy(bool applyPushIfPossible);
    virtual void StartState();
    virtual void PauseState(bool pause);
    virtual void FinishState();
    virtual void StartActions();
    virtual void PauseActions(bool isPaused);
    virtual void FinishActions();
    virtual void ChangeState(int newStateId, bool finishCurrentState);
    virtual void ChangeState(EnemyState* currentState, int newStateId, bool finishCurrentState);
    virtual void SetAnimationTrigger();

  protected:
    // The owning enemy's object, none without an owner.
    platform::Transform* EnemyTransform() const;
    // The owner's tuning, none without an owner or configuration.
    const PlexaRunnerEngine::EnemyConfig* Config() const;
    // The enemy's model: its object's first child.
    platform::GameObject* EnemyModel() const;
    // Turns `model` about the vertical axis only, towards `target`.
    static void FaceLevel(platform::GameObject* model, const platform::Transform* target);
    // The states that watch the hero: at their start the model and the hero are taken and the
    // rays shown; while they run, the model keeps facing him.
    void StartWatchingHero(platform::Ref<platform::GameObject>& model,
                           platform::Ref<platform::Transform>& hero);
    void KeepFacingHero(const platform::Ref<platform::GameObject>& model,
                        const platform::Ref<platform::Transform>& hero) const;
    // Places the enemy `step` further along in world space.
    void MoveEnemy(platform::Vector3 step) const;
    // The owner's health, 0 without an owner or configuration.
    int Health() const;
    // The owner's push-back length, 0 without an owner or configuration.
    float GoBackDistance() const;
};

}  // namespace PlexaRunnerEngine
