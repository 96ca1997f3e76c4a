/*
 * Turns the run's total score into experience per character by working on differences. Each score
 * update is compared with LastScore, and the gain goes to the character being played at that
 * moment. Init sets the starting score and clears the credits, so it has to run before a run's
 * first update.
 */
#include "game/progression/ExperienceManager.h"

#include "PlexaRunnerEngine/characters/GameCharacter.h"
#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "game/hero/VortaPlayerController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ExperienceManager, "Vorta.ExperienceManager") {}

namespace Vorta {

using PlexaRunnerEngine::Debug;
using PlexaRunnerEngine::ScoreManager;

void ExperienceManager::Init(bool) {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    ScoreManager* score = game ? game->ScoreManager() : nullptr;
    // Points already on the counter become the baseline and are not credited to anyone.
    LastScore = score ? score->Score() : 0.f;
    Scores.clear();
}

float ExperienceManager::GetCharacterScore(const std::string& characterId) {
    // A find, not operator[], so that asking for an unknown id adds no empty entry to Scores.
    const auto credit = characterId.empty() ? Scores.end() : Scores.find(characterId);
    if (credit == Scores.end()) {
        Debug::Log("[ExperienceManager] Invalid Scores or characterId: " + characterId);
        return 0.f;
    }
    return credit->second;
}

std::map<std::string, float> ExperienceManager::GetCharactersScore(
    const std::vector<std::string>& characterIds) {
    std::map<std::string, float> scores;
    if (characterIds.empty()) Debug::Log("[ExperienceManager] Invalid Character Id list.");
    for (const std::string& id : characterIds)
        if (!id.empty()) scores[id] = GetCharacterScore(id);
    return scores;
}

void ExperienceManager::BindEvents() {
    ScoreManager::OnScoreUpdated.Subscribe(this, &ExperienceManager::ScoreManager_OnScoreUpdated);
}

void ExperienceManager::UnBindEvents() {
    ScoreManager::OnScoreUpdated.Unsubscribe(this, &ExperienceManager::ScoreManager_OnScoreUpdated);
}

void ExperienceManager::ScoreManager_OnScoreUpdated(float newScore) {
    const VortaPlayerController* hero = VortaPlayerController::Playing();
    const PlexaRunnerEngine::GameCharacter* character =
        hero ? hero->CurrentCharacter.Get() : nullptr;
    if (character) {
        // The hero's second human form plays from the camper until his first transformation:
        // its score is the human hero's.
        const std::string& id = character->Id == HERO_HIGH_ID ? HERO_ID : character->Id;
        AddScoreToCharacter(id, newScore - LastScore);
    }
    // Moved on even when nobody was credited, so that gain is dropped and not handed to the next
    // character.
    LastScore = newScore;
}

void ExperienceManager::AddScoreToCharacter(const std::string& characterId, float scoreToAdd) {
    float& credit = Scores[characterId];
    // A gain of 10 with a share of 0.5 adds 10 + (5 + 10) = 25; without an item it adds 20. A
    // first credit starts from the zero entry that operator[] creates.
    credit += scoreToAdd + (ExperienceItemPercentage * scoreToAdd + scoreToAdd);
}

}  // namespace Vorta
