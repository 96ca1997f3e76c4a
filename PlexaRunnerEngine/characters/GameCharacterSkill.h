#pragma once

#include "PlexaRunnerEngine/characters/CharacterSkillState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class PlayerController;

// A playable character's special skill.
class GameCharacterSkill : public platform::Behaviour {
    PLATFORM_TYPE(GameCharacterSkill, platform::Behaviour)

  public:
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
    // Starts the skill when it is ready.
    virtual void Use() {}
    virtual void SetReady(bool ready);
    // Enters `newState` unless the skill is in it already.
    virtual void ChangeState(CharacterSkillState newState);
    // Ready and not ready tell the hero's configuration whether the skill is available.
    virtual void StartState(CharacterSkillState state);
    // Shortens the cooldown by that share of itself for the rest of this skill's life.
    virtual void SetFreezeTime(float percentage) { FreezeTime -= FreezeTime * percentage; }
    virtual void SetFreezeTimeByLevel(float time) { FreezeTime = time; }
};

}  // namespace PlexaRunnerEngine
