#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/data/CharacterListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class DataManager;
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

  protected:
    // The catalogue's record; none for an empty or unknown id or no catalogue.
    std::shared_ptr<CharacterData> FindCharacter(const std::string& id) const;
};

}  // namespace PlexaRunnerEngine
