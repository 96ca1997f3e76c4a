/*
 * Gives hero states their shared life cycle and their default answers to gestures and contacts. A
 * state is started, paused and finished through StartState, PauseState and FinishState, which
 * guard the flags and call the overridable action methods. Contacts are turned into collision
 * actions, and these either ask the controller to defend, hurt or kill the hero or request another
 * state. Requests go through ChangeState to the controller, at once or after the animator's
 * current blend. Subclasses that override the action methods should call the base versions, which
 * raise the events and handle the animation and routines.
 */
#include "PlexaRunnerEngine/hero/PlayerState.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/core/SoundManager.h"
#include "PlexaRunnerEngine/enemies/EnemyController.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/track/Collectible.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "platform/core/TypeBuilder.h"
#include "platform/math/Random.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerState, "PlexaRunnerEngine.PlayerState") {
    using PlexaRunnerEngine::PlayerState;
    type.Field("Id", &PlayerState::Id);
    type.Field("DefaultTransitionOnFinish", &PlayerState::DefaultTransitionOnFinish);
    type.Field("StateConfig", &PlayerState::StateConfig);
    type.Field("PlayerController", &PlayerState::PlayerController);
    type.Field("SFX", &PlayerState::SFX);
    type.Field("WaitForTransitionToFinish", &PlayerState::WaitForTransitionToFinish);
}

namespace PlexaRunnerEngine {

// Static, so one subscription covers the states of this kind as they come and go; the argument
// tells which enemy or state is meant.
platform::Event<EnemyController*> PlayerState::OnAttackFromAbove;
platform::Event<PlayerState*> PlayerState::OnPlayerStateStarted;
platform::Event<PlayerState*> PlayerState::OnPlayerStateFinished;
platform::Event<PlayerState*, bool> PlayerState::OnPlayerStatePaused;

void PlayerState::Init() {
    IsStarted = false;
    IsFinished = false;
    IsPaused = false;
    // Copied into a working value, so a transition chosen at run time leaves the configured
    // default untouched.
    TransitionOnFinish = DefaultTransitionOnFinish;
}

void PlayerState::OnDoubleTap() {
    ChangeState(PlayerStateEnum::DoubleTap, true);
}

void PlayerState::OnChangeLane(ChangeLaneDirection direction) {
    ChangeState(direction == ChangeLaneDirection::Right ? PlayerStateEnum::ChangeLaneRight
                                                        : PlayerStateEnum::ChangeLaneLeft,
                true);
}

void PlayerState::OnHitModuleObject(CollisionData& data) {
    CheckCollisionAction(data);
}

void PlayerState::CheckCollisionAction(CollisionData& data) {
    OnCollisionAction(data, data.GetCollisionAction(0.1f));
}

void PlayerState::OnCollisionAction(CollisionData& data, CollisionAction action) {
    switch (action) {
        case CollisionAction::None:
            OnCollisionActionNone(data);
            break;
        case CollisionAction::Block:
            OnCollisionActionBlock(data);
            break;
        case CollisionAction::Hurt:
            OnCollisionActionHurt(data);
            break;
        case CollisionAction::Return:
            OnCollisionActionReturn(data);
            break;
        case CollisionAction::Run:
            OnCollisionActionRun(data);
            break;
        default:
            break;
    }
}

void PlayerState::OnCollisionActionRun(CollisionData& /*data*/) {
    // The run itself ignores this action; otherwise each such contact would finish it and start it
    // again.
    if (Id != PlayerStateEnum::Run) ChangeState(PlayerStateEnum::Run, true);
}

// Leads to Die without looking at lives, defence or invulnerability.
void PlayerState::OnCollisionActionBlock(CollisionData& /*data*/) {
    ChangeState(PlayerStateEnum::Die, true);
}

// The order of the tests sets the priority: attack from above, defence, losing a life, active
// invulnerability, death. With 2 lives the hero is hurt and keeps 1; with 1 life CanLoseLife fails
// and he dies unless invulnerability is active.
void PlayerState::OnCollisionActionHurt(CollisionData& data) {
    auto* controller = PlayerController.Get();
    if (CanAttackFromAbove(data))
        OnAttackEnemyFromAbove(data);
    else if (!controller)
        return;
    else if (CanDefend(data))
        controller->Defend(data.ModuleObject.Get());
    else if (CanLoseLife(data))
        controller->GetHurt(1, data.ModuleObject.Get());
    else if (controller->Config && controller->Config->InvulnerabilityConfig.IsActive)
        controller->InvulnerableCollision(data.ModuleObject.Get());
    else
        controller->Die();
}

void PlayerState::OnHitCollectible(CollisionData& data) {
    auto* collectible = GameObjectUtils::GetComponentInHierarchy<Collectible>(
        data.HitInfo ? data.HitInfo->gameObject() : nullptr, true, true);
    if (collectible) collectible->Collect();
}

void PlayerState::OnHitFloor(CollisionData& /*data*/) {
    ChangeState(PlayerStateEnum::Run, true);
}

void PlayerState::OnAttackEnemyFromAbove(CollisionData& data) {
    auto* controller = PlayerController.Get();
    auto* character = controller ? controller->CurrentCharacter.Get() : nullptr;
    const auto* config = character ? character->Config.Get() : nullptr;
    auto* enemy = dynamic_cast<EnemyController*>(data.ModuleObject.Get());
    // These conditions decide only whether the enemy is damaged; the hero goes into
    // AttackFromAbove either way.
    if (config && config->AttackConfig.DropAttack && !config->AttackConfig.AvoidAttack && enemy &&
        character->Level) {
        enemy->GetHurt(character->Level->Attack, false);
        // Health is read after the hit, so the event reports only enemies this attack left at zero
        // or below.
        if (enemy->EnemyConfig && enemy->EnemyConfig->Health <= 0) OnAttackFromAbove.Raise(enemy);
    }
    ChangeState(PlayerStateEnum::AttackFromAbove, true);
}

void PlayerState::StartState() {
    if (IsStarted) return;
    // Clears the pause flag and sets the animator back to normal speed, in case it was stopped
    // under an earlier state.
    PauseState(false);
    StartActions();
    // Set after the start actions, so IsMoving is still false while they run.
    IsStarted = true;
}

void PlayerState::PauseState(bool pause) {
    // Set before PauseActions, which reads the flag to choose the animator speed.
    IsPaused = pause;
    PauseActions(pause);
}

void PlayerState::FinishState() {
    // Makes a second finish do nothing, so the finish event is raised once per start even if two
    // paths end the state.
    if (IsFinished) return;
    FinishActions();
    IsFinished = true;
}

void PlayerState::StartActions() {
    OnPlayerStateStarted.Raise(this);
    SetAnimationTrigger();
}

void PlayerState::PauseActions(bool paused) {
    OnPlayerStatePaused.Raise(this, paused);
    if (auto* animator = HeroAnimator()) animator->SetSpeed(IsPaused ? 0.f : 1.f);
}

void PlayerState::FinishActions() {
    // Drops waiting state changes and triggers, so a finished state cannot redirect the hero
    // later.
    StopAllRoutines();
    OnPlayerStateFinished.Raise(this);
    // Last, since the listeners above still receive this object.
    if (StateConfig && StateConfig->DestroyOnFinish) platform::Object::Destroy(gameObject());
}

void PlayerState::ChangeState(int newStateId, bool finishCurrentState) {
    ChangeState(this, newStateId, finishCurrentState);
}

void PlayerState::ChangeState(PlayerState* fromState, int newStateId, bool finishCurrentState) {
    auto* controller = PlayerController.Get();
    if (!controller) {
        Debug::LogWarning("Player state without a controller cannot change state", this);
        return;
    }
    // Waits only if this state asks for it and a blend is running. Otherwise the change happens
    // inside this call, and this state may already be finished when it returns.
    if (WaitForTransitionToFinish && IsAnimatorBlending()) {
        StartRoutine(ChangeStateCoroutine(fromState, newStateId, finishCurrentState));
        return;
    }
    controller->ChangeState(fromState, newStateId, finishCurrentState);
}

bool PlayerState::CanDefend(const CollisionData& data) {
    return PlayerController && PlayerController->CanDefend(data);
}

bool PlayerState::CanLoseLife(const CollisionData& /*data*/) {
    GameManager* game = GameManager::Instance();
    auto* manager = game ? game->PlayerManager() : nullptr;
    auto* controller = manager ? manager->PlayerController() : nullptr;
    // More than one, so that the hero survives the loss: 2 lives become 1, while at 1 the hit is
    // not a mere lost life.
    return controller && controller->Data.Lives > 1;
}

bool PlayerState::CanDoWallRun(const CollisionData& data) {
    const auto* object = data.ModuleObject.Get();
    const auto* config = object ? object->Config.Get() : nullptr;
    if (!config || !config->IsWallRunEnabled || !data.HitInfo) return false;
    // With an offset of 0 any sideways part of the normal is enough; a head-on normal such as (0,
    // 0, -1) is refused.
    if (!IsSideMoving(data.HitInfo->normal, 0.f)) return false;
    return PlayerController && PlayerController->Config &&
           PlayerController->Config->WallRunConfig.CanWallRun;
}

// Needs an enemy whose contact normal points upwards, meaning the hero touched its upper side.
bool PlayerState::CanAttackFromAbove(const CollisionData& data) {
    const auto* object = data.ModuleObject.Get();
    const auto* config = object ? object->Config.Get() : nullptr;
    if (!config || config->ObjectType != int(ModuleObjectType::Enemy) || !data.HitInfo)
        return false;
    return IsDownMoving(data.HitInfo->normal);
}

void PlayerState::PlayStateSound() {
    const auto* config = PlayerController ? PlayerController->Config.Get() : nullptr;
    // Sounds play only for the controller config with this exact id; other characters stay silent
    // here.
    if (!SFX || !config || config->ControllerId != "DefaultController") return;
    GameManager* game = GameManager::Instance();
    if (auto* sounds = game ? game->SoundManager() : nullptr) sounds->PlaySound(SFX.Get());
}

void PlayerState::WallRunOrReturn(const CollisionData& data, bool movingLeft, float offset) {
    // CanDoWallRun goes first because it also makes sure HitInfo is present. The second test is
    // stricter: with an offset of 0.5, a normal with x = 0.3 passes the first and fails the
    // second, so the hero returns. A return goes the opposite way: moving left leads to
    // ReturnToTrackRight.
    if (CanDoWallRun(data) && IsSideMoving(data.HitInfo->normal, offset))
        ChangeState(movingLeft ? PlayerStateEnum::WallRunLeft : PlayerStateEnum::WallRunRight,
                    true);
    else
        ChangeState(
            movingLeft ? PlayerStateEnum::ReturnToTrackRight : PlayerStateEnum::ReturnToTrackLeft,
            true);
}

bool PlayerState::IsSideMoving(platform::Vector3 direction, float offset) {
    return direction.x < -offset || direction.x > offset;
}

bool PlayerState::IsDownMoving(platform::Vector3 direction) {
    // Normalised so that length does not matter: (0, 1, -1) gives about 0.71 and passes, (0, 0.05,
    // -1) gives about 0.05 and does not.
    return platform::Normalized(direction).y > 0.1f;
}

// Falls back on the run when the planned transition is a lane change that is not possible now.
void PlayerState::ApplyTransitionOnFinish() {
    ChangeState(CanApplyTransitionOnFinish() ? TransitionOnFinish : int(PlayerStateEnum::Run),
                true);
}

// Only lane changes are checked, with the shorter, non-jumping reach; without a controller they
// are refused. Other transitions pass.
bool PlayerState::CanApplyTransitionOnFinish() {
    auto* controller = PlayerController.Get();
    switch (TransitionOnFinish) {
        case PlayerStateEnum::ChangeLaneLeft:
        case PlayerStateEnum::FallChangeLaneLeft:
            return controller && controller->CanChangeLane(ChangeLaneDirection::Left, false);
        case PlayerStateEnum::ChangeLaneRight:
        case PlayerStateEnum::FallChangeLaneRight:
            return controller && controller->CanChangeLane(ChangeLaneDirection::Right, false);
        default:
            return true;
    }
}

void PlayerState::SetAnimationTrigger() {
    auto* animator = HeroAnimator();
    if (!animator || !StateConfig || StateConfig->AnimationTriggers.empty()) return;
    const int index = GetIndexAnimationTrigger();
    // GetIndexAnimationTrigger can be overridden, so its result is checked before it is used as an
    // index.
    if (index < 0 || index >= int(StateConfig->AnimationTriggers.size())) return;
    const std::string& trigger = StateConfig->AnimationTriggers[size_t(index)];
    if (trigger.empty()) return;
    // During a blend the trigger is held back and set by the routine once the blend is over.
    if (IsAnimatorBlending())
        StartRoutine(SetTriggerCoroutine(trigger));
    else
        animator->SetTrigger(trigger);
}

int PlayerState::GetIndexAnimationTrigger() {
    if (!StateConfig || !StateConfig->RandomAnimation) return 0;
    return platform::Random::Range(0, int(StateConfig->AnimationTriggers.size()));
}

void PlayerState::SetAnimatorLayerWeight(int layer, float weight) {
    if (auto* animator = HeroAnimator()) animator->SetLayerWeight(layer, weight);
}

// Waits at least one end of frame, then until the blend is over and the state is not paused. The
// asking state is held as a Ref because its object may be destroyed meanwhile.
platform::Routine PlayerState::ChangeStateCoroutine(platform::Ref<PlayerState> fromState,
                                                    int newStateId, bool finishCurrentState) {
    while (true) {
        co_await platform::EndOfFrame{};
        if (!IsAnimatorBlending() && !IsPaused) break;
    }
    // The state may have finished while waiting; its request is then dropped.
    if (!IsFinished && PlayerController)
        PlayerController->ChangeState(fromState.Get(), newStateId, finishCurrentState);
}

// Takes the string by value, so the suspended routine keeps its own copy instead of pointing into
// the config's list.
platform::Routine PlayerState::SetTriggerCoroutine(std::string trigger) {
    while (true) {
        co_await platform::EndOfFrame{};
        if (!IsAnimatorBlending()) break;
    }
    if (auto* animator = HeroAnimator(); animator && !IsFinished) animator->SetTrigger(trigger);
}

bool PlayerState::IsAnimatorBlending() const {
    auto* animator = HeroAnimator();
    // Looks at layer 0 only. Without an animator the answer is false, so changes are not delayed.
    return animator && animator->IsInTransition(0);
}

platform::Animator* PlayerState::HeroAnimator() const {
    return PlayerController ? PlayerController->animator.Get() : nullptr;
}

bool PlayerState::IsMoving() const {
    return IsStarted && !IsFinished && !IsPaused && PlayerController;
}

}  // namespace PlexaRunnerEngine
