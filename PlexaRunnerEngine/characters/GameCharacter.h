#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/characters/CharacterLevelData.h"
#include "PlexaRunnerEngine/characters/CharacterParticlesController.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"
#include "PlexaRunnerEngine/data/ControllerConfig.h"
#include "PlexaRunnerEngine/hero/ChangeLaneDirection.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class GameBooster;
class GameItem;
class PlayerCharacterLevelData;

// The component of a playable character's model: the hero's human form or an alien.
class GameCharacter : public platform::Behaviour {
    PLATFORM_TYPE(GameCharacter, platform::Behaviour)

  public:
    static constexpr const char* RES_PATH = "Models/Characters/Aliens/AliensPrefabs/";

    // The catalogue key.
    std::string Id;
    // Where states place effects on this character.
    platform::Ref<platform::Transform> ParticleEmitter;
    platform::Ref<platform::GameObject> Shadow;
    // This character's own copy of the level record in force, so that item bonuses end with
    // it; none when the catalogue has no record for this character.
    std::shared_ptr<CharacterLevelData> Level;
    // The player's saved entry for this character.
    std::shared_ptr<PlexaRunnerEngine::PlayerCharacterLevelData> PlayerCharacterLevelData;
    platform::Ref<GameCharacterSkill> SpecialSkill;
    platform::Ref<ControllerConfig> Config;
    std::vector<std::string> Inventory;
    // Named effects of this character.
    platform::Ref<CharacterParticlesController> ParticlesController;
    std::vector<platform::Ref<GameBooster>> ActiveBoosters;
    std::vector<platform::Ref<GameItem>> ActiveItems;

    // Takes the level record in force and brings what the template lacks of its level's
    // configuration and skill; hides the shadow.
    virtual void Init();
    virtual void DoSpecialSkill();
    virtual void ActivateAttackEffects(ChangeLaneDirection /*direction*/, bool /*activate*/) {}
    virtual void StartBoosterEffect(GameBooster* booster);
    virtual void StartItemEffect(GameItem* item);
    virtual void EndBoosterEffect(GameBooster* booster);
    virtual void EndItemEffect(GameItem* item);
};

}  // namespace PlexaRunnerEngine
