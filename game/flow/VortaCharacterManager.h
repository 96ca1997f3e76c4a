#pragma once

#include <memory>
#include <optional>
#include <string>

#include "PlexaRunnerEngine/characters/CharacterManager.h"

namespace Vorta {

// The game's character manager: a character's level follows the player record, experience
// builds up until an upgrade screen spends it, and levels are counted from the catalogue.
class VortaCharacterManager : public PlexaRunnerEngine::CharacterManager {
    PLATFORM_TYPE(VortaCharacterManager, PlexaRunnerEngine::CharacterManager)

  public:
    static VortaCharacterManager* Instance();
    static void RestoreFromPreviousInstance(VortaCharacterManager* manager);

    std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> GetLevelData(
        int level, const std::string& id) override;
    // The record of the player's level of that character (1-based).
    std::shared_ptr<PlexaRunnerEngine::CharacterLevelData> GetActualLevelData(
        const std::string& id) override;
    // No automatic level-up: the upgrade screens decide.
    void AddExperience(float experience, const std::string& characterId) override;
    // The experience starts again from 0 at the new level.
    void GoUpLevel(const std::shared_ptr<PlexaRunnerEngine::CharacterLevelData>& levelData,
                   const std::string& characterId) override;

    // Run bonuses on the level record of the character playing now; never saved.
    virtual void AddAttackPointsToCharacter(int quantity);
    virtual void AddDefensePointsToCharacter(int quantity);
    // Takes an equipped defence item's bonus back off the character playing now.
    virtual void RestoreBaseAttackAndDefense();
    // -1 for an unknown character.
    virtual int GetMaxCharacterLevel(const std::string& characterId);
    // The character's display name in the current language; none for an unknown character.
    std::optional<std::string> GetNameOfCharacter(const std::string& characterId);
};

}  // namespace Vorta
