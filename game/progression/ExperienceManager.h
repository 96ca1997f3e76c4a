#pragma once

#include <map>
#include <string>

#include "PlexaRunnerEngine/core/Singleton.h"

namespace Vorta {

// Credits the run's score to the characters who made it, as experience.
class ExperienceManager : public PlexaRunnerEngine::Singleton<ExperienceManager> {
    PLATFORM_TYPE(ExperienceManager, PlexaRunnerEngine::Singleton<ExperienceManager>)

    // The score already credited.
    float LastScore = 0.f;
    // Experience gained in this run, by character id.
    std::map<std::string, float> Scores;
    // The share an active experience item adds to each credit (0.5 adds half); it stays until
    // the item's effect ends, across runs.
    float ExperienceItemPercentage = 0.f;

    // Starts the run's credits afresh from the current score, forced or not.
    virtual void Init(bool forceLoad);
    virtual void SetExperienceItemPrecentage(float percentage) {
        ExperienceItemPercentage = percentage;
    }
};

}  // namespace Vorta
