/*
 * Loads the character catalogue from the data manager's stored text and applies experience, level
 * and item changes to the player's entries. Init has to come before catalogue lookups, because it
 * sets DataManager and fills CharactersData; OnEnable runs it with a forced load. Configurations,
 * skills and other templates are cloned under the character the hero controller is playing, and
 * the Set methods change that character's level record.
 */
#include "PlexaRunnerEngine/characters/CharacterManager.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/characters/GameCharacterSkill.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/data/ItemData.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CharacterManager, "PlexaRunnerEngine.CharacterManager") {}

namespace PlexaRunnerEngine {

void CharacterManager::OnEnable() {
    BindEvents();
    Init(true);
}

void CharacterManager::Init(bool forceLoad) {
    GameManager* game = GameManager::Instance();
    // Set before the load, which can only give an empty catalogue without a data manager.
    DataManager = game ? game->DataManager() : nullptr;
    LoadAllCharacters(forceLoad);
}

std::shared_ptr<CharacterListData> CharacterManager::LoadAllCharacters(bool forceLoad) {
    // An empty catalogue counts as not loaded, so a later call reads the data again even without
    // forceLoad.
    if (CharactersData && !CharactersData->Characters.empty() && !forceLoad) return CharactersData;
    return LoadCharactersData(forceLoad);
}

std::shared_ptr<CharacterListData> CharacterManager::LoadCharactersData(bool /*forceLoad*/) {
    // The old catalogue is dropped first, so without a data manager or stored text callers get an
    // empty list, neither none nor stale records.
    CharactersData = std::make_shared<CharacterListData>();
    if (!DataManager) return CharactersData;
    DataManager->Init(false);
    DataController* controller = DataManager->GetDataController(DataControllerType::Characters);
    const std::string text = controller ? controller->Data().value_or("") : std::string();
    if (!text.empty()) CharactersData = CharacterListData().Deserialize(text);
    return CharactersData;
}

std::shared_ptr<PlayerCharacterLevelData> CharacterManager::GetPlayerCharacterLevelData(
    const std::string& characterId) {
    GameManager* game = GameManager::Instance();
    PlayerManager* players = game ? game->PlayerManager() : nullptr;
    return players ? players->GetPlayerCharacter(characterId) : nullptr;
}

std::shared_ptr<CharacterData> CharacterManager::FindCharacter(const std::string& id) const {
    if (id.empty() || !CharactersData) return nullptr;
    return CharactersData->Characters.Find(id);
}

std::shared_ptr<CharacterLevelData> CharacterManager::GetLevelData(int level,
                                                                   const std::string& id) {
    std::shared_ptr<CharacterData> character = FindCharacter(id);
    if (level < 0 || !character || !character->Levels) return nullptr;
    // The cast to an unsigned size relies on the test above having turned negative levels away.
    // With three records, levels 0 to 2 pass and 3 gives none.
    if (static_cast<size_t>(level) >= character->Levels->size()) return nullptr;
    return (*character->Levels)[level];
}

std::shared_ptr<CharacterLevelData> CharacterManager::GetActualLevelData(const std::string& id) {
    return GetLevelData(0, id);
}

void CharacterManager::AddExperience(float experience, const std::string& characterId) {
    auto entry = GetPlayerCharacterLevelData(characterId);
    if (!entry) return;
    // Experience is a running total that a level gain does not reduce, so ExpToNextLevel is
    // compared with the whole sum: 80 plus 30 gives 110, which meets a threshold of 100.
    entry->Exp += experience;
    auto next = GetLevelData(entry->Level + 1, characterId);
    if (next && next->ExpToNextLevel <= entry->Exp) {
        auto actual = GetActualLevelData(characterId);
        if (actual) GoUpLevel(GetLevelData(actual->Level + 1, characterId), characterId);
    }
    // Keeps the added experience even when no level is gained; GoUpLevel has its own save for the
    // new level.
    SavePlayerCharacterData();
}

void CharacterManager::GoUpLevel(const std::shared_ptr<CharacterLevelData>& levelData,
                                 const std::string& characterId) {
    auto entry = GetPlayerCharacterLevelData(characterId);
    if (!entry || !levelData) return;
    entry->Level = levelData->Level;
    SavePlayerCharacterData();
}

void CharacterManager::EquipItem(const std::shared_ptr<ItemData>& item,
                                 const std::string& characterId) {
    if (!item) return;
    auto entry = GetPlayerCharacterLevelData(characterId);
    if (!entry) return;
    // Besides removing the old item, this leaves Inventory holding an empty list, which the push
    // below needs. It finds the entry again by id, so both lookups must reach the same object for
    // the item to end up alone.
    UnEquipItems(characterId);
    entry->Inventory->push_back(item->Id);
    SavePlayerCharacterData();
}

// Clears the list without saving; EquipItem saves once, after the new item is in, and other
// callers have to save for themselves.
void CharacterManager::UnEquipItems(const std::string& characterId) {
    if (auto entry = GetPlayerCharacterLevelData(characterId)) entry->Inventory.emplace();
}

void CharacterManager::SavePlayerCharacterData() {
    if (PlayerManager* players = PlayerManager::Instance()) players->SavePlayer();
}

GameCharacter* CharacterManager::GameCharacterInstance() {
    GameManager* game = GameManager::Instance();
    PlayerManager* players = game ? game->PlayerManager() : nullptr;
    auto* controller = players ? players->PlayerController() : nullptr;
    // Overwritten on each call while there is a hero controller, so a change of character is
    // picked up at once. Without a controller the remembered character is returned.
    if (controller) gameCharacter_ = controller->CurrentCharacter.Get();
    return gameCharacter_.Get();
}

platform::GameObject* CharacterManager::InstantiateUnderCharacter(std::string_view folder,
                                                                  const std::string& name) {
    GameCharacter* character = GameCharacterInstance();
    if (!character || name.empty()) return nullptr;
    // The two parts are joined as they stand, so a folder must end in a slash:
    // "Characters/Skills/" and "dash" give "Characters/Skills/dash".
    platform::GameObject* source = platform::Resources::LoadTemplate(std::string(folder) + name);
    if (!source) return nullptr;
    return platform::Object::Instantiate(source, character->transform());
}

// The body is visible only in this file, so a call from another source file would not link unless
// that T is instantiated here.
template <class T>
T* CharacterManager::InstantiateUnderCharacter(std::string_view folder, const std::string& name) {
    platform::GameObject* copy = InstantiateUnderCharacter(folder, name);
    return copy ? copy->GetComponent<T>() : nullptr;
}

ControllerConfig* CharacterManager::InstantiateCharacterConfig() {
    GameCharacter* character = GameCharacterInstance();
    // The level record names the template, so GameCharacter::Init sets Level before it calls this.
    // The clone goes to the hero controller's current character, which must already be the one
    // being set up if it is to get its own configuration.
    if (!character || !character->Level) return nullptr;
    return InstantiateUnderCharacter<ControllerConfig>(CONFIG_PATH, character->Level->ConfigId);
}

GameCharacterSkill* CharacterManager::InstatiateGameCharacterSkill() {
    GameCharacter* character = GameCharacterInstance();
    if (!character || !character->Level) return nullptr;
    return InstantiateUnderCharacter<GameCharacterSkill>(SKILL_PATH, character->Level->SkillId);
}

void CharacterManager::SetAttack(int quantity) {
    GameCharacter* character = GameCharacterInstance();
    if (!character || !character->Level) return;
    // Changes the copy that GameCharacter::Init made, so the catalogue keeps its value. The
    // quantity is a difference, with no limit applied: an attack of 3 becomes 5 with 2, and -2
    // takes it back to 3.
    character->Level->Attack += quantity;
    SavePlayerCharacterData();
}

void CharacterManager::SetDefense(int quantity) {
    GameCharacter* character = GameCharacterInstance();
    if (!character || !character->Level) return;
    character->Level->Defense += quantity;
    SavePlayerCharacterData();
}

void CharacterManager::SetSkillRechargeTime(float quantity) {
    GameCharacter* character = GameCharacterInstance();
    if (!character || !character->Level) return;
    character->Level->SkillRechargeTime += quantity;
    SavePlayerCharacterData();
}

}  // namespace PlexaRunnerEngine
