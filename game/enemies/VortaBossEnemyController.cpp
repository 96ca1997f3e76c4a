/*
 * Runs a boss as a sequence of states made by id and keeps count of its lives. Volumes announced
 * by VortaBossCollisionManager reach the running state as trigger objects, while GetHurt takes
 * lives, tells the listeners and ends in Die once none are left. Its events are static, so a
 * listener can subscribe without holding a boss and gets the boss as an argument.
 */
#include "game/enemies/VortaBossEnemyController.h"

#include "game/enemies/BossEnemyState.h"
#include "game/enemies/BossStatesFactory.h"
#include "game/enemies/VortaBossCollisionManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"

PLATFORM_REGISTER(Vorta::VortaBossEnemyController, "Vorta.VortaBossEnemyController") {
    using Vorta::VortaBossEnemyController;
    type.Field("Animator", &VortaBossEnemyController::Animator);
    type.Field("BossStatesFactory", &VortaBossEnemyController::BossStatesFactory);
    type.Field("BossData", &VortaBossEnemyController::BossData);
}

namespace Vorta {

platform::Event<VortaBossEnemyController*, PlexaRunnerEngine::ModuleObject*>
    VortaBossEnemyController::OnGetHurt;
platform::Event<VortaBossEnemyController*> VortaBossEnemyController::OnDie;

VortaBossEnemyController* VortaBossEnemyController::FindInScene() {
    return platform::World::Current().FindObjectOfType<VortaBossEnemyController>();
}

void VortaBossEnemyController::BindEvents() {
    VortaBossCollisionManager::OnBossTriggerDetected.Subscribe(
        this, &VortaBossEnemyController::CollisionTriggerBehaviour);
}

// The event is static and outlives the boss, so the object and method given here must match those
// in BindEvents.
void VortaBossEnemyController::UnBindEvents() {
    VortaBossCollisionManager::OnBossTriggerDetected.Unsubscribe(
        this, &VortaBossEnemyController::CollisionTriggerBehaviour);
}

void VortaBossEnemyController::ChangeState(int newStateId) {
    // Whatever relays to the running state must find none once it is gone, not the removed one.
    ActiveStates = nullptr;
    if (!BossStatesFactory) return;
    BossStatesFactory->CleanStates();
    BossEnemyState* state = BossStatesFactory->Create(newStateId, this);
    if (!state) return;
    // If the first state's StartState changes the state again, the inner call raises changes_ from
    // 1 to 2 and records its own state; back here `change` is still 1, so the outer state is not
    // recorded. Until StartState returns, ActiveStates is null and a trigger arriving meanwhile is
    // dropped.
    const int change = ++changes_;
    state->StartState();
    if (change == changes_) ActiveStates = state;
}

void VortaBossEnemyController::CollisionTriggerBehaviour(
    int /*collisionReceiverType*/, PlexaRunnerEngine::CollisionReceiver* collisionReceiver) {
    auto* trigger = collisionReceiver
                        ? collisionReceiver->GetComponent<PlexaRunnerEngine::TriggerModuleObject>()
                        : nullptr;
    if (trigger && ActiveStates) ActiveStates->OnHitTrigger(trigger);
}

void VortaBossEnemyController::GetHurt(int Hurt, PlexaRunnerEngine::ModuleObject* moduleObject) {
    if (!CanGetHurt) return;
    // Cleared before the event, so a further hurt caused by a listener does not count unless
    // something has set the flag again.
    CanGetHurt = false;
    BossData.Lives -= Hurt;
    OnGetHurt.Raise(this, moduleObject);
    // Lives may drop below zero: 1 life and a hurt of 2 leave -1, which must also end in Die.
    if (BossData.Lives <= 0) Die();
}

void VortaBossEnemyController::Die() {
    OnDie.Raise(this);
}

}  // namespace Vorta
