#pragma once

#include "PlexaRunnerEngine/characters/CharacterSkillState.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// A playable character's special skill.
class GameCharacterSkill : public platform::Behaviour {
    PLATFORM_TYPE(GameCharacterSkill, platform::Behaviour)

  public:
    bool IsReady = false;
    // Read by the hero's states and detector to know whether the skill is in use.
    CharacterSkillState CurrentState = CharacterSkillState::NotReady;

    // Starts the skill when it is ready.
    virtual void Use() {}
};

}  // namespace PlexaRunnerEngine
