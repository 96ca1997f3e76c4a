/*
 * Routes gestures and contacts to the hero's active states and swaps those states on request.
 * Input and collision events are bound while the component is enabled; each state answers in its
 * own way and usually comes back through ChangeState, which retires the old state and starts the
 * next one from the factory. Config, the animator and Data are shared with the states, so a
 * character switch reloads them first and restarts the first state last. Hurt, defence and timed
 * invulnerability read their rules from the current character's Config.
 */
#include "PlexaRunnerEngine/hero/PlayerController.h"

#include <string>

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/core/GameModeTypeEnum.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/enemies/DestructibleObject.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/hero/CollisionData.h"
#include "PlexaRunnerEngine/hero/CollisionManager.h"
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"
#include "PlexaRunnerEngine/hero/FollowTarget.h"
#include "PlexaRunnerEngine/hero/PlayerState.h"
#include "PlexaRunnerEngine/hero/PlayerStateEnum.h"
#include "PlexaRunnerEngine/hero/PlayerStatesFactory.h"
#include "PlexaRunnerEngine/hero/TrackRaycast.h"
#include "PlexaRunnerEngine/input/InputManager.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/math/Vectors.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerControllerData,
                  "PlexaRunnerEngine.PlayerControllerData") {
    using PlexaRunnerEngine::PlayerControllerData;
    type.Field("IsJumping", &PlayerControllerData::IsJumping);
    type.Field("TouchingFloor", &PlayerControllerData::TouchingFloor);
    type.Field("AttackPosition", &PlayerControllerData::AttackPosition);
    type.Field("CurrentSpeed", &PlayerControllerData::CurrentSpeed);
    type.Field("IsAlive", &PlayerControllerData::IsAlive);
    type.Field("Lives", &PlayerControllerData::Lives);
    type.Field("ActualLane", &PlayerControllerData::ActualLane);
    type.Field("PreviousLane", &PlayerControllerData::PreviousLane);
    type.Field("TrackWidth", &PlayerControllerData::TrackWidth);
    type.Field("InitialXOffset", &PlayerControllerData::InitialXOffset);
    type.Field("JumpDestinationHeight", &PlayerControllerData::JumpDestinationHeight);
    type.Field("ListenEvents", &PlayerControllerData::ListenEvents);
    type.Field("DoubleJumpEnable", &PlayerControllerData::DoubleJumpEnable);
}

PLATFORM_REGISTER(PlexaRunnerEngine::PlayerController, "PlexaRunnerEngine.PlayerController") {
    using PlexaRunnerEngine::PlayerController;
    type.Field("PlayerStatesFactory", &PlayerController::PlayerStatesFactory);
    type.Field("MainCharacter", &PlayerController::MainCharacter);
    type.Field("Data", &PlayerController::Data);
    type.Field("CoinPickParticle", &PlayerController::CoinPickParticle);
    type.Field("IsLogEnabled", &PlayerController::IsLogEnabled);
    type.Method("RestoreListenEvent", &PlayerController::RestoreListenEvent);
    type.Method("DisableListenEvent", &PlayerController::DisableListenEvent);
}

namespace PlexaRunnerEngine {

platform::Event<float> PlayerController::OnMetersUpdated;
platform::Event<int> PlayerController::OnHitPointLost;

namespace {

constexpr float kInvulnerabilityStep = 0.05f;

// The character's animator, on its own object or below it.
platform::Animator* AnimatorOf(GameCharacter* character) {
    return GameObjectUtils::GetComponentInHierarchy<platform::Animator>(
        character ? character->gameObject() : nullptr, true, false);
}

}  // namespace

PlayerState* PlayerController::CurrentState() const {
    return ActiveStates.empty() ? nullptr : ActiveStates.front().Get();
}

// Does nothing on a second call unless forced. The character is configured before the first state
// starts, because a state's start already uses the animator and may read Config.
void PlayerController::Init(bool forceInit) {
    if (isInitialized && !forceInit) return;
    isInitialized = true;
    Config = MainCharacter ? MainCharacter->Config : nullptr;
    characterController = GetComponent<platform::CharacterController>();
    animator = AnimatorOf(MainCharacter.Get());
    if (animator) animator->SetEnabled(true);
    // Emptied before the character is restored, so RestartFirstState finds no state to restart and
    // the run below is the first to start.
    ActiveStates.clear();
    CurrentCharacter = MainCharacter;
    if (MainCharacter) {
        MainCharacter->Init();
        RestoreCharacterConfiguration(MainCharacter.Get());
    }
    // There is no asking state here, so null is passed and nothing is finished beforehand.
    ChangeState(nullptr, PlayerStateEnum::Run, true);
    if (auto* camera = platform::Camera::main())
        if (auto* input = InputManager::Instance()) input->AddNewCameraForRaycast(camera);
    if (auto* game = GameManager::Instance())
        if (auto* players = game->PlayerManager()) players->SetPlayerController(this);
}

// Configures CurrentCharacter; the argument only fills that field when it is empty. With B
// current, a call with A still loads B's configuration.
void PlayerController::RestoreCharacterConfiguration(GameCharacter* character) {
    if (!character) return;
    if (!CurrentCharacter) CurrentCharacter = character;
    GameCharacter* current = CurrentCharacter.Get();
    Config = current->Config;
    if (Config && Config->AttackConfig.CanDoSkill) Config->AttackConfig.IsSkillAvailable = true;
    if (animator) {
        // The old animator goes off before the new one comes on. If both are the same object, it
        // ends up enabled; the other order would leave it off.
        animator->SetEnabled(false);
        animator = AnimatorOf(current);
        if (animator) animator->SetEnabled(true);
    }
    if (characterController && Config) {
        const auto& shape = Config->CharacterControllerConfig;
        characterController->SetCenter(shape.Center);
        characterController->SetHeight(shape.Height);
        characterController->SetRadius(shape.Radious);
    }
    auto* camera = platform::Camera::main();
    if (auto* follow = camera ? camera->GetComponent<FollowTarget>() : nullptr; follow && Config)
        follow->ChangeCameraOffset(Config->CameraConfig.AddedOffset, true);
    // Lives are overwritten, not added to: a hero with 1 life who changes to a character with
    // Defense 3 has 3 afterwards.
    if (current->Level) Data.Lives = current->Level->Defense;
    // Last, because the restarted state sets its trigger on the animator chosen above and works
    // with the new Config and Lives.
    RestartFirstState();
}

void PlayerController::RestartFirstState() {
    PlayerState* first = CurrentState();
    if (!first) return;
    // A state that moved the hero to another lane as it started must aim at that same lane again,
    // not one further (past the track's edge from an outer lane): it restarts from the lane it
    // left.
    if (laneMover.Get() == first) Data.ActualLane = laneLeft;
    // Finishing the first state takes its id off the list; otherwise CanCreateNewState would
    // refuse a second state with the same id.
    ChangeState(first, first->Id, true);
}

void PlayerController::LateUpdate() {
    if (MustInformDistance && OnMetersUpdated.HasListeners())
        OnMetersUpdated.Raise(transform()->position().z);
}

void PlayerController::PauseGame(bool pause) {
    // Indexed, with the size read on each pass, because pausing a state raises an event whose
    // listeners may change the list.
    for (size_t i = 0; i < ActiveStates.size(); ++i)
        if (PlayerState* state = ActiveStates[i].Get()) state->PauseState(pause);
    MustInformDistance = !pause;
}

// Each subscription here needs its counterpart in UnBindEvents. The events are static and outlive
// the hero's enabled time, so one left behind would go on calling a disabled controller.
void PlayerController::BindEvents() {
    InputManager::Tap.Subscribe(this, &PlayerController::SingleTap);
    InputManager::DoubleTap.Subscribe(this, &PlayerController::DoubleTap);
    InputManager::SwipeLeft.Subscribe(this, &PlayerController::MoveLeft);
    InputManager::SwipeRight.Subscribe(this, &PlayerController::MoveRight);
    InputManager::SwipeUp.Subscribe(this, &PlayerController::MoveUp);
    InputManager::SwipeDown.Subscribe(this, &PlayerController::MoveDown);
    CollisionManager::OnCollisionDetected.Subscribe(this, &PlayerController::CollisionBehaviour);
    CollisionManager::OnTriggerDetected.Subscribe(this,
                                                  &PlayerController::CollisionTriggerBehaviour);
    GameMode::OnGameModeStarted.Subscribe(this, &PlayerController::GameMode_OnGameModeStarted);
}

void PlayerController::GameMode_OnGameModeStarted(GameMode* mode) {
    // A null mode counts as not being gameplay and turns the distance reports off.
    MustInformDistance = mode && mode->GameModeType == GameModeTypeEnum::Gameplay;
}

void PlayerController::UnBindEvents() {
    InputManager::Tap.Unsubscribe(this, &PlayerController::SingleTap);
    InputManager::DoubleTap.Unsubscribe(this, &PlayerController::DoubleTap);
    InputManager::SwipeLeft.Unsubscribe(this, &PlayerController::MoveLeft);
    InputManager::SwipeRight.Unsubscribe(this, &PlayerController::MoveRight);
    InputManager::SwipeUp.Unsubscribe(this, &PlayerController::MoveUp);
    InputManager::SwipeDown.Unsubscribe(this, &PlayerController::MoveDown);
    CollisionManager::OnCollisionDetected.Unsubscribe(this, &PlayerController::CollisionBehaviour);
    CollisionManager::OnTriggerDetected.Unsubscribe(this,
                                                    &PlayerController::CollisionTriggerBehaviour);
    GameMode::OnGameModeStarted.Unsubscribe(this, &PlayerController::GameMode_OnGameModeStarted);
}

template <class Deliver>
void PlayerController::DeliverGesture(Deliver deliver) {
    if (!Data.ListenEvents) return;
    // The count is taken before delivery, so a state that this gesture appends does not receive
    // the same gesture: if [A] becomes [A, B], only A is called. The second bound in the loop
    // covers a list that shrinks meanwhile.
    const size_t count = ActiveStates.size();
    for (size_t i = 0; i < count && i < ActiveStates.size(); ++i)
        if (PlayerState* state = ActiveStates[i].Get()) deliver(*state);
}

void PlayerController::SingleTap(std::shared_ptr<InputEventArgs> /*e*/) {
    DeliverGesture([](PlayerState& state) { state.OnTap(); });
}

void PlayerController::DoubleTap(std::shared_ptr<InputEventArgs> /*e*/) {}

void PlayerController::MoveLeft(std::shared_ptr<InputEventArgs> /*e*/) {
    DeliverGesture([](PlayerState& state) { state.OnChangeLane(ChangeLaneDirection::Left); });
}

void PlayerController::MoveRight(std::shared_ptr<InputEventArgs> /*e*/) {
    DeliverGesture([](PlayerState& state) { state.OnChangeLane(ChangeLaneDirection::Right); });
}

void PlayerController::MoveDown(std::shared_ptr<InputEventArgs> /*e*/) {
    DeliverGesture([](PlayerState& state) { state.OnRoll(); });
}

void PlayerController::MoveUp(std::shared_ptr<InputEventArgs> /*e*/) {
    DeliverGesture([](PlayerState& state) { state.OnJump(); });
}

// Works on CurrentCharacter, not on the argument, so the caller must set that field first. The
// main character is hidden rather than destroyed, which lets BackToMainCharacter show him again.
void PlayerController::ChangeCharacter(GameCharacter* /*newCharacter*/) {
    if (MainCharacter) MainCharacter->gameObject()->SetActive(false);
    if (!CurrentCharacter) return;
    CurrentCharacter->Init();
    RestoreCharacterConfiguration(CurrentCharacter.Get());
}

void PlayerController::BackToMainCharacter(GameCharacter* actualCharacter) {
    // The main character is exempt from destruction because he is reused just below; a null
    // argument simply skips this step.
    if (actualCharacter && actualCharacter != MainCharacter.Get())
        platform::Object::Destroy(actualCharacter->gameObject());
    CurrentCharacter = MainCharacter;
    if (!MainCharacter) return;
    MainCharacter->gameObject()->SetActive(true);
    RestoreCharacterConfiguration(MainCharacter.Get());
}

void PlayerController::ChangeState(int newStateId) {
    // The first active state is the one replaced; others stay unless the new state is exclusive.
    // With no active state this passes null and nothing is finished here.
    ChangeState(CurrentState(), newStateId, true);
}

// The order is: check the template, retire the asking state, refuse a duplicate id, create, clear
// the others for an exclusive state, then start and list the new one. The request can therefore
// end without a new state even though the asking one has finished.
void PlayerController::ChangeState(PlayerState* fromState, int newStateId,
                                   bool finishCurrentState) {
    // A missing template must not leave the hero without a state: the request is dropped while
    // the asking state still runs, and otherwise the hero falls back on the run.
    if (!PlayerStatesFactory || !PlayerStatesFactory->HasState(newStateId)) {
        platform::Log::Warning("No player state template for id " + std::to_string(newStateId));
        const bool fromStillRuns = fromState && fromState->IsStarted && !fromState->IsFinished;
        // Excluding the run itself ends the recursion: if its template is missing too, the second
        // call logs a warning and returns.
        if (!fromStillRuns && newStateId != PlayerStateEnum::Run)
            ChangeState(fromState, PlayerStateEnum::Run, finishCurrentState);
        return;
    }
    if (fromState && finishCurrentState) {
        // Taken off the list before it finishes, so listeners to the finish event no longer find
        // it among the active states. It also frees the id for a new state of the same kind.
        RemoveActiveState(fromState);
        fromState->FinishState();
    }
    // Checked after the asking state has left. If [Run, Shoot] is active and Shoot asks for Run,
    // Shoot finishes, the existing Run stays and no second one is created.
    if (!CanCreateNewState(newStateId)) return;
    PlayerState* state = PlayerStatesFactory->CreateState(newStateId, this);
    if (!state) return;
    if (IsLogEnabled) Debug::Log("Player state " + std::to_string(newStateId), this);
    // A state without a config counts as exclusive.
    if (!state->StateConfig || state->StateConfig->IsExclusiveState) {
        // Iterates over a copy, since finishing a state raises an event whose listeners may alter
        // ActiveStates and invalidate the iterators.
        const auto finishing = ActiveStates;
        for (const auto& active : finishing)
            if (active) active->FinishState();
        ActiveStates.clear();
    }
    const int laneBeforeStart = Data.ActualLane;
    // The state joins the list only after its start actions, so a listener to OnPlayerStateStarted
    // does not see it in ActiveStates yet.
    state->StartState();
    ActiveStates.emplace_back(state);
    // Comparing the lane around the start shows whether this state moved the hero.
    // RestartFirstState needs both values to undo that move before starting again.
    if (Data.ActualLane != laneBeforeStart) {
        laneMover = state;
        laneLeft = laneBeforeStart;
    }
}

// Matches by id, not by pointer. That is enough as long as ids on the list stay unique, which
// CanCreateNewState sees to. It returns right after erasing because the iterator is no longer
// valid.
void PlayerController::RemoveActiveState(PlayerState* state) {
    if (!state) return;
    for (auto it = ActiveStates.begin(); it != ActiveStates.end(); ++it) {
        if (*it && (*it)->Id == state->Id) {
            ActiveStates.erase(it);
            return;
        }
    }
}

bool PlayerController::CanCreateNewState(int stateId) {
    // Empty references are skipped, so a state object that is gone does not block its id.
    for (const auto& state : ActiveStates)
        if (state && state->Id == stateId) return false;
    return true;
}

void PlayerController::CollisionBehaviour(int receiverType,
                                          const platform::ControllerColliderHit& hit) {
    if (!hit.gameObject()) return;
    // One data object is built for the contact and handed by reference to the states in turn, so a
    // change one state makes is seen by the next. An object with no ModuleObject on it or in its
    // hierarchy leaves that field null.
    CollisionData data(
        hit, receiverType,
        GameObjectUtils::GetComponentInHierarchy<ModuleObject>(hit.gameObject(), true, true));
    // The size is read on each pass because a state's answer may replace or shorten the list in
    // the middle of the loop.
    for (size_t i = 0; i < ActiveStates.size(); ++i) {
        PlayerState* state = ActiveStates[i].Get();
        if (!state) continue;
        switch (CollisionReceiverType(receiverType)) {
            case CollisionReceiverType::ModuleObject:
                CheckModuleObject(data, state);
                break;
            case CollisionReceiverType::Projectile:
                state->OnHitProjectile(data);
                break;
            case CollisionReceiverType::Trigger:
                state->OnHitTrigger(data);
                break;
            case CollisionReceiverType::Tutorial:
                state->OnHitTutorial(data);
                break;
            case CollisionReceiverType::Collectible:
                state->OnHitCollectible(data);
                break;
            default:
                break;
        }
    }
}

void PlayerController::CollisionTriggerBehaviour(int receiverType,
                                                 CollisionReceiver* /*receiver*/) {
    // This handler only plays the pick-up particle; it leaves the states and Data alone.
    if (receiverType == int(CollisionReceiverType::Collectible) && CoinPickParticle)
        CoinPickParticle->Play();
}

void PlayerController::CheckModuleObject(CollisionData& data, PlayerState* state) {
    const auto* object = data.ModuleObject.Get();
    if (!data.HitInfo || !object || !state) return;
    // An object without a config is treated as None and so ends up in the default branch, as an
    // ordinary module object.
    const auto type =
        object->Config ? ModuleObjectType(object->Config->ObjectType) : ModuleObjectType::None;
    switch (type) {
        case ModuleObjectType::Collectible:
        case ModuleObjectType::CollectibleCoin:
        case ModuleObjectType::CollectiblePrize:
        case ModuleObjectType::CollectibleChallenge:
            state->OnHitCollectible(data);
            break;
        case ModuleObjectType::Floor:
            state->OnHitFloor(data);
            break;
        default:
            state->OnHitModuleObject(data);
            break;
    }
}

void PlayerController::Defend(ModuleObject* touched) {
    // A null object cancels the whole defence, including the change of state.
    if (!touched) return;
    DestroyCollidedObject(touched);
    ChangeState(PlayerStateEnum::Defend);
}

// Takes lives and picks the state that follows. With 3 lives and a hurt of 1, 2 remain, the hero
// enters LoseLife and listeners get 2; with 1 life, 0 remain and he dies. A character unaffected
// by enemies loses nothing and raises no event.
void PlayerController::GetHurt(int hurt, ModuleObject* touched) {
    if (Config && !Config->DefenseConfig.AffectedByEnemies) {
        DestroyCollidedObject(touched);
        return;
    }
    Data.Lives -= hurt;
    if (Data.Lives <= 0) {
        Die();
    } else {
        DestroyCollidedObject(touched);
        ChangeState(PlayerStateEnum::LoseLife);
    }
    // Raised after the state change, so listeners already find the hero in the resulting state.
    // The number can be negative: 1 life and a hurt of 3 give -2.
    OnHitPointLost.Raise(Data.Lives);
}

void PlayerController::Die() {
    ChangeState(PlayerStateEnum::Die);
}

void PlayerController::Shoot() {
    if (!Config || !Config->AttackConfig.CanDoSkill || !Config->AttackConfig.IsSkillAvailable)
        return;
    // The skill runs before the change, while the state that was active at the call is still in
    // place.
    if (CurrentCharacter) CurrentCharacter->DoSpecialSkill();
    ChangeState(PlayerStateEnum::Shoot);
}

bool PlayerController::CanDefend(const CollisionData& data) {
    if (!Config) return false;
    const auto& invulnerability = Config->InvulnerabilityConfig;
    // Both the flag and remaining time are required. This comes before the per-type rules, so
    // running invulnerability covers obstacles, enemies and projectiles alike.
    if (invulnerability.IsActive && invulnerability.TimeLeft > 0.f) return true;
    const auto* object = data.ModuleObject.Get();
    const auto type = object && object->Config ? ModuleObjectType(object->Config->ObjectType)
                                               : ModuleObjectType::None;
    const auto& defense = Config->DefenseConfig;
    // Obstacles and enemies are settled by their type, whatever the receiver type says. Anything
    // else can be defended only as a projectile; other contacts give false.
    if (type == ModuleObjectType::Obstacle) return !defense.AffectedByObstacles;
    if (type == ModuleObjectType::Enemy) return !defense.AffectedByEnemies;
    return data.ReceiverType == int(CollisionReceiverType::Projectile) &&
           !defense.AffectedByProjectiles;
}

// Removes the touched object if the character destroys what he hits or invulnerability is active.
// Objects that are not DestructibleObject stay, and null is accepted, so callers need no check of
// their own.
void PlayerController::DestroyCollidedObject(ModuleObject* touched) {
    if (!touched || !Config) return;
    if (!Config->DefenseConfig.DestroyCollidedObject && !Config->InvulnerabilityConfig.IsActive)
        return;
    auto* destructible = dynamic_cast<DestructibleObject*>(touched);
    if (!destructible) return;
    // Called before the game object goes, while the component can still react to its own
    // destruction.
    destructible->DestroyObject();
    platform::Object::Destroy(destructible->gameObject());
}

void PlayerController::StartInvulnerableTime() {
    if (!Config) return;
    // Time and flag are set before the routine starts; with TimeLeft still at 0 its loop would end
    // at once and clear the flag.
    Config->InvulnerabilityConfig.TimeLeft = Config->InvulnerabilityConfig.InvulnerabilityTime;
    Config->InvulnerabilityConfig.IsActive = true;
    // A new invulnerability replaces the running countdown instead of doubling its pace.
    StopRoutine(invulnerability);
    invulnerability = StartRoutine(InvulnerableCoroutine());
}

platform::Routine PlayerController::InvulnerableCoroutine() {
    while (Config && Config->InvulnerabilityConfig.TimeLeft > 0.f) {
        // Time is taken off before each wait. With 0.1 s, TimeLeft goes to 0.05, waits, goes to 0,
        // waits again, and then the finish clears the flag: two waits, 0.1 s in all. The step and
        // the wait must stay equal for the countdown to follow game time.
        Config->InvulnerabilityConfig.TimeLeft -= kInvulnerabilityStep;
        InvulnerableCoroutineActions();
        co_await platform::WaitForSeconds{double(kInvulnerabilityStep)};
    }
    FinishInvulnerableTime();
}

// Zeroing TimeLeft also removes any amount below zero left by the last step. Called early, it
// makes the running loop stop at its next check, after which the same values are written once
// more.
void PlayerController::FinishInvulnerableTime() {
    if (!Config) return;
    Config->InvulnerabilityConfig.IsActive = false;
    Config->InvulnerabilityConfig.TimeLeft = 0.f;
}

// Looks sideways from the hero for the nearest module object. With the default TrackWidth of 3,
// the ray of 3 spans one lane and the jumping ray of 5 goes further. Nothing found means the way
// is free. Lane numbers are not compared here.
bool PlayerController::CanChangeLane(ChangeLaneDirection direction, bool jumping) {
    const platform::Vector3 origin = transform()->position();
    const platform::Vector3 side = direction == ChangeLaneDirection::Left
                                       ? platform::Vector3(-1, 0, 0)
                                       : platform::Vector3(1, 0, 0);
    const auto hits = platform::Physics::RaycastAll(
        origin, side, jumping ? 5.f : 3.f, platform::LayerMask::GetMask("Default", "Obstacle"));
    ModuleObject* closer = TrackRaycast::NearestModuleObject(hits, origin);
    if (!closer || !closer->Config) return true;
    // Tested before the wall-run rules, so a blocking object refuses the change even if wall
    // running is enabled on it.
    if (closer->Config->IsBlockingModuleObject) return false;
    if (!closer->Config->IsWallRunEnabled) return true;
    GameManager* game = GameManager::Instance();
    auto* players = game ? game->PlayerManager() : nullptr;
    auto* hero = players ? players->PlayerController() : nullptr;
    const bool canWallRun = hero && hero->Config && hero->Config->WallRunConfig.CanWallRun;
    // A wall-run surface admits the hero only if he can wall run and the side he meets allows it.
    // A missing manager, hero or config counts as being unable to.
    return canWallRun && !WrongWallRunSide(closer, direction);
}

// True means the hero may not wall run on this side. An object without a collision config is
// always the wrong side, and one without AdvancedConfig is judged by its default action alone.
bool PlayerController::WrongWallRunSide(ModuleObject* closer, ChangeLaneDirection direction) {
    const auto* config = closer ? closer->CollisionConfig.Get() : nullptr;
    if (!config) return true;
    if (!config->AdvancedConfig) return config->DefaultCollisionAction != CollisionAction::Return;
    const bool mirrored = closer->transform()->localScale().x == -1.f;
    // An object with an x scale of exactly -1 has its sides swapped. Moving left towards a
    // mirrored object gives false, so its right-hand action is read; moving right towards it reads
    // the left-hand one.
    const bool lookLeft = (direction == ChangeLaneDirection::Left) != mirrored;
    const CollisionAction facing =
        lookLeft ? config->LeftCollisionAction : config->RightCollisionAction;
    return facing != CollisionAction::Return;
}

}  // namespace PlexaRunnerEngine
