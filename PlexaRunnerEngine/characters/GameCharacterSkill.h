#pragma once

#include "PlexaRunnerEngine/characters/CharacterSkillState.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// A playable character's special skill.
class GameCharacterSkill : public platform::Behaviour {
    PLATFORM_TYPE(GameCharacterSkill, platform::Behaviour)

  public:
    // Seconds the skill cools down after use.
    float FreezeTime = 2.f;
    bool IsReady = false;
    // Read by the hero's states and detector to know whether the skill is in use.
    CharacterSkillState CurrentState = CharacterSkillState::NotReady;

    // Starts the skill when it is ready.
    virtual void Use() {}
    // Shortens the cooldown by that share of itself for the rest of this skill's life.
    virtual void SetFreezeTime(float percentage) { FreezeTime -= FreezeTime * percentage; }
};

}  // namespace PlexaRunnerEngine
