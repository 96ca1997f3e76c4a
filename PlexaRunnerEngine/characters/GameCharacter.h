#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The component of a playable character's model: the hero's human form or an alien.
class GameCharacter : public platform::Behaviour {
    PLATFORM_TYPE(GameCharacter, platform::Behaviour)

  public:
    // The catalogue key.
    std::string Id;
    platform::Ref<platform::GameObject> Shadow;
    // The level record in force; none when the catalogue has no record for this character.
    std::shared_ptr<CharacterLevelData> Level;
    platform::Ref<GameCharacterSkill> SpecialSkill;
    platform::Ref<ControllerConfig> Config;

    // Takes the level record in force and hides the shadow.
    virtual void Init();
    virtual void DoSpecialSkill();
};

}  // namespace PlexaRunnerEngine
