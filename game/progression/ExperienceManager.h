#pragma once

#include <map>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"

namespace Vorta {

// Credits each gain of the run's score to the character the hero is at that moment, as
// experience. Every gain counts twice, plus the active experience item's share of it; a falling
// score lowers the credit alike. Both human forms are credited under the human hero's id, the
// one the experience screen reads for the wrist device. A score update without a playing hero
// or his current character credits nothing.
class ExperienceManager : public PlexaRunnerEngine::Singleton<ExperienceManager> {
    PLATFORM_TYPE(ExperienceManager, PlexaRunnerEngine::Singleton<ExperienceManager>)

    static constexpr const char* HERO_ID = "Vorta";
    static constexpr const char* HERO_HIGH_ID = "VortaHigh";

    // The score already credited.
    float LastScore = 0.f;
    // Experience gained in this run, by character id.
    std::map<std::string, float> Scores;
    // The share an active experience item adds to each credit (0.5 adds half); it lasts as long
    // as the item.
    float ExperienceItemPercentage = 0.f;

    // Starts the run's credits afresh from the current score, forced or not.
    virtual void Init(bool forceLoad);
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    // 0 for an empty id or one without credit.
    virtual float GetCharacterScore(const std::string& characterId);
    // The credit of each non-empty id of the list.
    virtual std::map<std::string, float> GetCharactersScore(
        const std::vector<std::string>& characterIds);
    virtual void BindEvents();
    virtual void UnBindEvents();
    virtual void ScoreManager_OnScoreUpdated(float newScore);
    virtual void AddScoreToCharacter(const std::string& characterId, float scoreToAdd);
    virtual void SetExperienceItemPrecentage(float percentage) {
        ExperienceItemPercentage = percentage;
    }
};

}  // namespace Vorta
