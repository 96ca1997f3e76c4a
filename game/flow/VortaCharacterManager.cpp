/*
 * Answers questions about characters by joining two sources: the catalogue, which holds each
 * character with its list of levels, and the player's record, which holds the level reached and
 * the experience. AddExperience and GoUpLevel change that record and save it straight away. The
 * attack and defence methods work instead on the level object of the character in play and save
 * nothing. Lookups that fail end quietly, with null, an empty optional, a special number or no
 * change.
 */
#include "game/flow/VortaCharacterManager.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/ItemType.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "game/services/VortaLanguageManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaCharacterManager, "Vorta.VortaCharacterManager") {}

namespace Vorta {

using PlexaRunnerEngine::CharacterLevelData;

VortaCharacterManager* VortaCharacterManager::Instance() {
    return TakeOver<VortaCharacterManager>();
}

void VortaCharacterManager::RestoreFromPreviousInstance(VortaCharacterManager* manager) {
    // The empty callback means that nothing is copied from a manager being retired.
    RetirePreviousInstances(manager, [](CharacterManager&) {});
}

std::shared_ptr<CharacterLevelData> VortaCharacterManager::GetLevelData(int level,
                                                                        const std::string& id) {
    // An unknown id ends here, before the base class is asked for one of its levels.
    if (!FindCharacter(id)) return nullptr;
    return CharacterManager::GetLevelData(level, id);
}

std::shared_ptr<CharacterLevelData> VortaCharacterManager::GetActualLevelData(
    const std::string& id) {
    auto character = FindCharacter(id);
    if (!character || !character->Levels || character->Levels->empty()) return nullptr;
    auto entry = GetPlayerCharacterLevelData(id);
    if (!entry || entry->Level < 1) return nullptr;
    // The record counts levels from 1 and GetLevelData from 0: a player at level 3 gets index 2.
    // The check above keeps level 0 from becoming index -1.
    return GetLevelData(entry->Level - 1, id);
}

void VortaCharacterManager::AddExperience(float experience, const std::string& characterId) {
    auto entry = GetPlayerCharacterLevelData(characterId);
    if (!entry) return;
    // Changes the player's entry in place, so the save below has to follow: 40 points plus 25 are
    // stored as 65, with the level untouched.
    entry->Exp += experience;
    SavePlayerCharacterData();
}

void VortaCharacterManager::GoUpLevel(const std::shared_ptr<CharacterLevelData>& levelData,
                                      const std::string& characterId) {
    auto entry = GetPlayerCharacterLevelData(characterId);
    if (!entry || !levelData) return;
    // Experience beyond the cost of the level is not carried over. The new level comes from the
    // given record, not from adding one, so the caller decides which level is reached.
    entry->Exp = 0.f;
    entry->Level = levelData->Level;
    SavePlayerCharacterData();
}

int VortaCharacterManager::GetMaxCharacterLevel(const std::string& characterId) {
    auto character = FindCharacter(characterId);
    if (!character) return -1;
    // 0 means a known character without a level list, which callers can tell apart from the -1 of
    // an unknown one.
    return character->Levels ? static_cast<int>(character->Levels->size()) : 0;
}

void VortaCharacterManager::AddAttackPointsToCharacter(int quantity) {
    PlexaRunnerEngine::GameCharacter* character = GameCharacterInstance();
    // Calls add up, and a negative quantity takes points back.
    if (character && character->Level) character->Level->Attack += quantity;
}

void VortaCharacterManager::AddDefensePointsToCharacter(int quantity) {
    PlexaRunnerEngine::GameCharacter* character = GameCharacterInstance();
    if (character && character->Level) character->Level->Defense += quantity;
}

void VortaCharacterManager::RestoreBaseAttackAndDefense() {
    PlexaRunnerEngine::GameCharacter* character = GameCharacterInstance();
    if (!character) return;
    // Only the first inventory entry counts, and only when it is a defence item. One with quantity
    // 5 lowers Defense by 5 on each call, so call this once per bonus given; Attack is not
    // touched.
    const auto entry = GetPlayerCharacterLevelData(character->Id);
    if (!entry || !entry->Inventory || entry->Inventory->empty()) return;
    PlexaRunnerEngine::ItemsManager* items = PlexaRunnerEngine::ItemsManager::Instance();
    const auto item = items ? items->GetItem(entry->Inventory->front()) : nullptr;
    if (item && item->Type == int(PlexaRunnerEngine::ItemType::Defence))
        AddDefensePointsToCharacter(-item->Quantity);
}

std::optional<std::string> VortaCharacterManager::GetNameOfCharacter(
    const std::string& characterId) {
    const auto character = FindCharacter(characterId);
    VortaLanguageManager* languages = VortaLanguageManager::Instance();
    if (!character || !languages) return std::nullopt;
    // The catalogue's Name serves as the key of a language text, not as the text to show.
    return languages->GetTextValue(character->Name);
}

}  // namespace Vorta
