#pragma once

#include <string>

#include "PlexaRunnerEngine/hero/ChangeLaneDirection.h"
#include "PlexaRunnerEngine/hero/CollisionAction.h"
#include "PlexaRunnerEngine/hero/PlayerStateConfig.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

class CollisionData;
class EnemyController;
class PlayerController;

// Base of every hero state: a component on its own object, cloned from a template when its id
// is asked for, started, paused and finished once each by the hero controller. Every gesture
// and contact reaches it through the virtual operations below; the defaults are the common
// reactions.
class PlayerState : public platform::Behaviour {
    PLATFORM_TYPE(PlayerState, platform::Behaviour)

  public:
    static platform::Event<PlayerState*> OnPlayerStateStarted;
    static platform::Event<PlayerState*> OnPlayerStateFinished;
    static platform::Event<PlayerState*, bool> OnPlayerStatePaused;
    // A stomp left the enemy without health.
    static platform::Event<EnemyController*> OnAttackFromAbove;

    int Id = 0;
    int DefaultTransitionOnFinish = 0;
    platform::Ref<PlayerStateConfig> StateConfig;
    platform::Ref<PlexaRunnerEngine::PlayerController> PlayerController;
    platform::Ref<platform::AudioClip> SFX;
    // Changes asked for while the hero's animator blends on its base layer wait for the blend.
    bool WaitForTransitionToFinish = true;
    int TransitionOnFinish = 0;
    bool IsStarted = false;
    bool IsFinished = false;
    bool IsPaused = false;

    virtual void Init();
    // The creation hook.
    void Awake() override { Init(); }
    virtual void OnJump() = 0;
    virtual void OnRoll() = 0;
    virtual void OnTap() {}
    virtual void OnDoubleTap();
    virtual void OnChangeLane(ChangeLaneDirection direction);
    virtual void OnHitModuleObject(CollisionData& data);
    virtual void CheckCollisionAction(CollisionData& data);
    virtual void OnCollisionAction(CollisionData& data, CollisionAction action);
    virtual void OnCollisionActionNone(CollisionData& /*data*/) {}
    virtual void OnCollisionActionRun(CollisionData& data);
    virtual void OnCollisionActionBlock(CollisionData& data);
    virtual void OnCollisionActionHurt(CollisionData& data);
    virtual void OnCollisionActionReturn(CollisionData& /*data*/) {}
    virtual void OnHitCollectible(CollisionData& data);
    virtual void OnHitFloor(CollisionData& data);
    virtual void OnHitProjectile(CollisionData& data) { OnCollisionActionHurt(data); }
    virtual void OnHitTrigger(CollisionData& /*data*/) {}
    virtual void OnHitTutorial(CollisionData& /*data*/) {}
    virtual void OnAttackEnemyFromAbove(CollisionData& data);
    virtual void StartState();
    virtual void PauseState(bool pause);
    virtual void FinishState();
    virtual void StartActions();
    virtual void PauseActions(bool paused);
    virtual void FinishActions();
    virtual void ChangeState(int newStateId, bool finishCurrentState);
    virtual void ChangeState(PlayerState* fromState, int newStateId, bool finishCurrentState);
    virtual bool CanDefend(const CollisionData& data);
    virtual bool CanLoseLife(const CollisionData& data);
    virtual bool CanDoWallRun(const CollisionData& data);
    virtual bool CanAttackFromAbove(const CollisionData& data);
    virtual bool IsSideMoving(platform::Vector3 direction, float offset);
    virtual bool IsDownMoving(platform::Vector3 direction);
    virtual void ApplyTransitionOnFinish();
    virtual bool CanApplyTransitionOnFinish();
    virtual void SetAnimationTrigger();
    virtual int GetIndexAnimationTrigger();
    virtual void SetAnimatorLayerWeight(int layer, float weight);
    virtual platform::Routine ChangeStateCoroutine(platform::Ref<PlayerState> fromState,
                                                   int newStateId, bool finishCurrentState);
    virtual platform::Routine SetTriggerCoroutine(std::string trigger);

  protected:
    // The state's step moves the hero: started, not finished or paused, with a controller.
    bool IsMoving() const;
    // A sideways move hit a wall: run along it where it allows, else bounce back towards the
    // track.
    void WallRunOrReturn(const CollisionData& data, bool movingLeft, float offset);
    // The state's own sound, played for the hero's default controller only.
    void PlayStateSound();
    // Time summed from fixed steps in single precision has reached `limit` (five steps of
    // 0.02 s make 0.1 s).
    static bool HasReached(float elapsed, float limit) { return elapsed + 1e-4f >= limit; }
    // The hero's animator is blending two animations on its base layer.
    bool IsAnimatorBlending() const;
    platform::Animator* HeroAnimator() const;
};

}  // namespace PlexaRunnerEngine
