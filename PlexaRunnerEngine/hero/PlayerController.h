#pragma once

#include <memory>
#include <vector>

#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/ChangeLaneDirection.h"
#include "PlexaRunnerEngine/hero/PlayerControllerData.h"
#include "PlexaRunnerEngine/input/InputEventArgs.h"
#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ControllerColliderHit.h"
#include "platform/render/ParticleSystem.h"

namespace PlexaRunnerEngine {

class CollisionData;
class CollisionReceiver;
class GameCharacter;
class GameMode;
class ModuleObject;
class PlayerState;
class PlayerStatesFactory;

// The framework's hero: owns his run-time data and the list of active hero states, turns
// gestures and contacts into calls on those states, decides whether a lane change is possible
// and carries out hurt, defence, death and the timed invulnerability.
class PlayerController : public platform::Behaviour {
    PLATFORM_TYPE(PlayerController, platform::Behaviour)

  public:
    // The hero's z, every late frame while MustInformDistance is set.
    static platform::Event<float> OnMetersUpdated;
    // The lives left after a hurt that reached the life count.
    static platform::Event<int> OnHitPointLost;

    platform::Ref<ControllerConfig> Config;
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::CharacterController> characterController;
    // Started, unfinished states in start order; the first is the current state.
    std::vector<platform::Ref<PlayerState>> ActiveStates;
    platform::Ref<PlexaRunnerEngine::PlayerStatesFactory> PlayerStatesFactory;
    platform::Ref<GameCharacter> MainCharacter;
    PlayerControllerData Data;
    platform::Ref<GameCharacter> CurrentCharacter;
    platform::Ref<platform::ParticleSystem> CoinPickParticle;
    bool IsLogEnabled = true;
    bool MustInformDistance = false;

    bool IsInitialized() const { return isInitialized; }
    // The first active state, or none.
    PlayerState* CurrentState() const;

    virtual void Init(bool forceInit);
    void LateUpdate() override;
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    virtual void PauseGame(bool pause);
    virtual void BindEvents();
    virtual void GameMode_OnGameModeStarted(GameMode* mode);
    virtual void UnBindEvents();
    virtual void SingleTap(std::shared_ptr<InputEventArgs> e);
    virtual void DoubleTap(std::shared_ptr<InputEventArgs> e);
    virtual void MoveLeft(std::shared_ptr<InputEventArgs> e);
    virtual void MoveRight(std::shared_ptr<InputEventArgs> e);
    virtual void MoveDown(std::shared_ptr<InputEventArgs> e);
    virtual void MoveUp(std::shared_ptr<InputEventArgs> e);
    virtual void ChangeCharacter(GameCharacter* newCharacter);
    virtual void BackToMainCharacter(GameCharacter* actualCharacter);
    virtual void ChangeState(int newStateId);
    virtual void ChangeState(PlayerState* fromState, int newStateId, bool finishCurrentState);
    virtual void RemoveActiveState(PlayerState* state);
    virtual bool CanCreateNewState(int stateId);
    virtual void CollisionBehaviour(int receiverType, const platform::ControllerColliderHit& hit);
    virtual void CollisionTriggerBehaviour(int receiverType, CollisionReceiver* receiver);
    virtual void CheckModuleObject(CollisionData& data, PlayerState* state);
    virtual void Defend(ModuleObject* touched);
    virtual void GetHurt(int hurt, ModuleObject* touched);
    virtual void Die();
    virtual void Shoot();
    virtual bool CanDefend(const CollisionData& data);
    virtual void RestoreListenEvent() { Data.ListenEvents = true; }
    virtual void DisableListenEvent() { Data.ListenEvents = false; }
    virtual void DestroyCollidedObject(ModuleObject* touched);
    virtual void InvulnerableCollision(ModuleObject* touched) { DestroyCollidedObject(touched); }
    virtual void StartInvulnerableTime();
    virtual platform::Routine InvulnerableCoroutine();
    virtual void InvulnerableCoroutineActions() {}
    virtual void FinishInvulnerableTime();
    virtual bool CanChangeLane(ChangeLaneDirection direction, bool jumping);
    virtual bool WrongWallRunSide(ModuleObject* closer, ChangeLaneDirection direction);

    void RestoreCharacterConfiguration(GameCharacter* character);

  private:
    // Hands a gesture to every active state, in list order, while input is listened to.
    template <class Deliver>
    void DeliverGesture(Deliver deliver);
    // Starts the first active state again, on the lane it set out for.
    void RestartFirstState();

    bool isInitialized = false;
    // The last state whose start moved the hero's lane, and the lane he was in before.
    platform::Ref<PlayerState> laneMover;
    int laneLeft = 0;
    platform::RoutineHandle invulnerability;
};

}  // namespace PlexaRunnerEngine
