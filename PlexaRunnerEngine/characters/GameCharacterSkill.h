#pragma once

#include "PlexaRunnerEngine/characters/CharacterSkillState.h"
#include "PlexaRunnerEngine/characters/CharacterSkillType.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

class PlayerController;

// A playable character's special skill: ready, in use for `SkillTime`, cooling down for
// `FreezeTime`, ready again. It lives as long as the character it belongs to.
class GameCharacterSkill : public platform::Behaviour {
    PLATFORM_TYPE(GameCharacterSkill, platform::Behaviour)

  public:
    // Raised when a skill enters `Using` and when it leaves it; every subscriber hears every
    // skill.
    static platform::Event<GameCharacterSkill*> OnSkillUsed;
    static platform::Event<GameCharacterSkill*> OnSkillFinished;

    CharacterSkillType Type = CharacterSkillType::Shoot;
    // Seconds the skill stays in use.
    float SkillTime = 5.f;
    // Seconds the skill cools down after use.
    float FreezeTime = 2.f;
    bool IsReady = false;
    // The timers run only once the skill is initialised.
    bool IsActive = false;
    float CurrentFreezeTime = 0.f;
    float CurrentSkillTime = 0.f;
    platform::Ref<PlexaRunnerEngine::PlayerController> PlayerController;
    // Read by the hero's states and detector to know whether the skill is in use.
    CharacterSkillState CurrentState = CharacterSkillState::NotReady;

    // A new skill starts ready, its cooldown the recharge time of the character's level.
    virtual void Init();
    void LateUpdate() override;
    // Starts the skill when it is ready.
    virtual void Use();
    // Share of the cooldown elapsed; 1 without a cooldown.
    virtual float GetFreezeTimePassed() const;
    // Share of the use time elapsed; 1 without a use time.
    virtual float GetSkillTimePassed() const;
    virtual void UseAction() {}
    // Advances the use time, then the cooldown.
    virtual void UpdateAction(float deltaTime);
    virtual void SetReady(bool ready);
    // Leaves the current state for `newState` unless the skill is in it already.
    virtual void ChangeState(CharacterSkillState newState);
    virtual void FinishState(CharacterSkillState state);
    // Ready and not ready tell the hero's configuration whether the skill is available.
    virtual void StartState(CharacterSkillState state);
    virtual void ActivateParticles(bool /*activate*/) {}
    // Shortens the cooldown by that share of itself for the rest of this skill's life.
    virtual void SetFreezeTime(float percentage) { FreezeTime -= FreezeTime * percentage; }
    virtual void SetFreezeTimeByLevel(float time) { FreezeTime = time; }
};

}  // namespace PlexaRunnerEngine
