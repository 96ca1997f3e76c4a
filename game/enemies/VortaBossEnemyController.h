#pragma once

#include "PlexaRunnerEngine/hero/CollisionReceiver.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "game/enemies/BossControllerData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

class BossEnemyState;
class BossStatesFactory;

// A boss: one scene object placed by its level's start action, running one boss state at a
// time, cloned by id from its factory. It loses a life per counted hurt, at most one per state.
// Without a factory it starts no state; without data its lives stay at zero.
class VortaBossEnemyController : public platform::Behaviour {
    PLATFORM_TYPE(VortaBossEnemyController, platform::Behaviour)

  public:
    // Raised on every counted hurt, after the boss has lost its lives, with the track object
    // that caused it (none for a blow without one).
    static platform::Event<VortaBossEnemyController*, PlexaRunnerEngine::ModuleObject*> OnGetHurt;
    // Raised when a counted hurt leaves the boss without lives.
    static platform::Event<VortaBossEnemyController*> OnDie;

    platform::Ref<platform::Animator> Animator;
    // The running state; none before the first change and after a change to an id no template
    // carries.
    platform::Ref<BossEnemyState> ActiveStates;
    platform::Ref<Vorta::BossStatesFactory> BossStatesFactory;
    BossControllerData BossData;
    // Whether the next hurt counts: each state's start sets it, a counted hurt clears it.
    bool CanGetHurt = true;

    // The first boss of the scene, the one the track's boss triggers drive; none without one.
    static VortaBossEnemyController* FindInScene();

    // Starts the boss; each boss starts its first state here.
    virtual void Init() {}
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents();
    virtual void UnBindEvents();
    // Replaces the running state, unfinished, by a fresh one of `newStateId` (6: hurt). A state
    // whose start changes the state again is not recorded over the later one.
    virtual void ChangeState(int newStateId);
    virtual void RemoveActiveState() {}
    // A trigger volume on the boss-trigger layer that the boss's body entered.
    virtual void CollisionTriggerBehaviour(int collisionReceiverType,
                                           PlexaRunnerEngine::CollisionReceiver* collisionReceiver);
    virtual void GetHurt(int Hurt, PlexaRunnerEngine::ModuleObject* moduleObject);
    virtual void Die();

  private:
    // Counts the changes, so that a change made during a state's start wins over it.
    int changes_ = 0;
};

}  // namespace Vorta
