#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class ControllerConfig;
class DataManager;
class GameCharacter;
class GameCharacterSkill;
class ItemData;
class PlayerCharacterLevelData;

// The character catalogue, held for the whole application, and the player's progress with
// each character as the player record keeps it.
class CharacterManager : public Singleton<CharacterManager> {
    PLATFORM_TYPE(CharacterManager, Singleton<CharacterManager>)

  public:
    static constexpr std::string_view SKILL_PATH = "Characters/Skills/";
    static constexpr std::string_view CONFIG_PATH = "Characters/Configs/";

    // None when the stored text does not have the catalogue's shape.
    std::shared_ptr<CharacterListData> CharactersData;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;

    virtual void Init(bool forceLoad);
    virtual std::shared_ptr<CharacterListData> LoadAllCharacters(bool forceLoad);
    virtual std::shared_ptr<CharacterListData> LoadCharactersData(bool forceLoad);
    void OnEnable() override;
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    // The player's entry, created when the player has none.
    virtual std::shared_ptr<PlayerCharacterLevelData> GetPlayerCharacterLevelData(
        const std::string& characterId);
    // The record at a 0-based index of the character's levels.
    virtual std::shared_ptr<CharacterLevelData> GetLevelData(int level, const std::string& id);
    virtual std::shared_ptr<CharacterLevelData> GetActualLevelData(const std::string& id);
    virtual void AddExperience(float experience, const std::string& characterId);
    virtual void GoUpLevel(const std::shared_ptr<CharacterLevelData>& levelData,
                           const std::string& characterId);
    // A character carries at most one item.
    virtual void EquipItem(const std::shared_ptr<ItemData>& item, const std::string& characterId);
    virtual void UnEquipItems(const std::string& characterId);
    virtual void SavePlayerCharacterData();
    // The current character's configuration and skill of its level, cloned from their
    // templates under the character; none without a level record or a template.
    virtual ControllerConfig* InstantiateCharacterConfig();
    virtual GameCharacterSkill* InstatiateGameCharacterSkill();
    // Add to the current character's level record (items raise and lower them).
    virtual void SetAttack(int quantity);
    virtual void SetDefense(int quantity);
    virtual void SetSkillRechargeTime(float quantity);

    // The hero controller's current character, remembered as the last one returned.
    GameCharacter* GameCharacterInstance();
    // A clone of the template at `folder` + `name` under the current character; none without
    // a character, a name or the template. Boosters and items come the same way.
    platform::GameObject* InstantiateUnderCharacter(std::string_view folder,
                                                    const std::string& name);

  protected:
    // The clone's T.
    template <class T>
    T* InstantiateUnderCharacter(std::string_view folder, const std::string& name);
    // The catalogue's record; none for an empty or unknown id or no catalogue.
    std::shared_ptr<CharacterData> FindCharacter(const std::string& id) const;

  private:
    platform::Ref<GameCharacter> gameCharacter_;
};

}  // namespace PlexaRunnerEngine
