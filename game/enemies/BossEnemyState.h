#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/TriggerModuleObject.h"
#include "game/enemies/BossStateEnum.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {
class PlayerController;
}

namespace Vorta {

class VortaBossEnemyController;

// Base of every boss state: a component on its own object, cloned from a template by the boss's
// factory, started and finished once each. Every live state pauses and resumes with the game.
// Without an owner a state plays no animation and changes nothing (a change logs a warning).
class BossEnemyState : public platform::Behaviour {
    PLATFORM_TYPE(BossEnemyState, platform::Behaviour)

  public:
    BossStateEnum Id = BossStateEnum::None;
    BossStateEnum DefaultTransitionOnFinish = BossStateEnum::None;
    std::vector<std::string> AnimationTriggers;
    bool RandomAnimation = true;
    platform::Ref<VortaBossEnemyController> BossController;
    bool DestroyOnFinish = true;
    bool IsExclusiveState = false;
    // One of them, chosen at random, plays at the start.
    std::vector<platform::Ref<platform::AudioClip>> SFXList;
    // Copied to the controller at the start: whether the next hurt counts.
    bool CanGetHurt = true;
    // Where the state goes by itself once done; the template's default at every start.
    int TransitionOnFinish = 0;
    bool IsStarted = false;
    bool IsFinished = false;
    bool IsPaused = false;

    virtual void Init();
    void OnEnable() override;
    void OnDisable() override;
    // A track trigger the boss's body ran into, when the boss forwards it.
    virtual void OnHitTrigger(PlexaRunnerEngine::TriggerModuleObject* /*trigger*/) {}
    virtual void OnHitPlayer() {}
    virtual void StartState();
    virtual void PauseState(bool pause);
    virtual void FinishState();
    virtual void StartActions();
    virtual void PauseActions(bool isPaused);
    virtual void FinishActions();
    virtual void ChangeState(int newStateId, bool finishCurrentState);
    virtual void ChangeState(BossEnemyState* currentState, int newStateId, bool finishCurrentState);
    virtual void SetAnimationTrigger();

    // Plays `clip` through the scene's sound manager; nothing without either.
    static void PlayBossSound(platform::AudioClip* clip);

  protected:
    // Started, not finished and not paused: when the per-frame steps run.
    bool IsRunning() const { return IsStarted && !IsFinished && !IsPaused; }
    // The hero the boss fights, none without the player manager or a hero.
    static PlexaRunnerEngine::PlayerController* Hero();
    // The boss's object, none without an owner.
    platform::Transform* BossTransform() const;
    // Places the boss `distance` further along the track.
    void MoveBossForward(float distance) const;
};

}  // namespace Vorta
