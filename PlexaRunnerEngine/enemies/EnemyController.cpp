/*
 * Runs an enemy as a state machine: Init starts it in Idle, ChangeState swaps the active state,
 * and hits are passed on to that state, which decides how to react. Defeated closes the machine
 * until the next Init.
 */
#include "PlexaRunnerEngine/enemies/EnemyController.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/enemies/EnemyStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::EnemyController, "PlexaRunnerEngine.EnemyController") {
    using PlexaRunnerEngine::EnemyController;
    type.Field("IsAlive", &EnemyController::IsAlive);
    type.Field("EnemyConfig", &EnemyController::EnemyConfig);
    type.Field("EnemyStatesFactory", &EnemyController::EnemyStatesFactory);
    type.Field("RaysSystem", &EnemyController::RaysSystem);
    type.Field("BallSystem", &EnemyController::BallSystem);
    type.Field("DustSystem", &EnemyController::DustSystem);
}

namespace PlexaRunnerEngine {

namespace {

void ShowParticles(platform::ParticleSystem* particles, bool show) {
    if (particles) particles->gameObject()->SetActive(show);
}

}  // namespace

void EnemyController::Init() {
    // Cleared first, or the change to Idle below would be refused. Init runs on every enabling, so
    // a defeated enemy that is enabled again starts afresh, but with its health as it was.
    Defeated = false;
    Animator = GetComponentInChildren<platform::Animator>();
    PlayerManager* players = PlayerManager::Instance();
    // Set before the first state starts, because states read the hero from here.
    Player = players ? players->PlayerController() : nullptr;
    ChangeState(EnemyStateEnum::Idle, true);
}

void EnemyController::ChangeState(int newStateId, bool finishCurrentState) {
    if (Defeated) return;
    // Without finishCurrentState the old state is replaced without being finished, and it stays
    // active if no new one can be made.
    if (ActiveState && finishCurrentState) {
        ActiveState->FinishState();
        // A change to an id no template carries must not leave the finished state in charge.
        ActiveState = nullptr;
    }
    EnemyState* state = EnemyStatesFactory ? EnemyStatesFactory->Create(newStateId, this) : nullptr;
    if (!state) return;
    state->StartState();
    // Assigned after the start, so a state that changed state while starting would have that
    // change overwritten here.
    ActiveState = state;
}

void EnemyController::GetHurt(int attack, bool applyPushIfPossible) {
    // Health may fall below zero; nothing here ends the enemy, which is left to the active state.
    if (EnemyConfig) EnemyConfig->Health -= attack;
    if (ActiveState) ActiveState->OnHitPlayer(applyPushIfPossible);
}

void EnemyController::ShootCollided() {
    GetHurt(1, true);
    // The active state is read again, so if the hurt above changed it, the new state gets this
    // call.
    if (ActiveState) ActiveState->OnHitProjectile(true);
}

void EnemyController::NotifyAvoided() {
    // Changed before listeners are told. An enemy already defeated keeps its state, but the event
    // is still raised.
    ChangeState(EnemyStateEnum::Avoided, true);
    DestructibleObject::NotifyAvoided();
}

void EnemyController::ActivateRays(bool activate) {
    ShowParticles(RaysSystem.Get(), activate);
}

void EnemyController::ActivateBall(bool activate) {
    ShowParticles(BallSystem.Get(), activate);
}

void EnemyController::ActivateDust(bool activate) {
    ShowParticles(DustSystem.Get(), activate);
}

}  // namespace PlexaRunnerEngine
