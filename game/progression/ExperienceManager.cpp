#include "game/progression/ExperienceManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ExperienceManager, "Vorta.ExperienceManager") {}

namespace Vorta {

void ExperienceManager::Init(bool) {
    PlexaRunnerEngine::ScoreManager* score =
        PlexaRunnerEngine::GameManager::Instance()->ScoreManager();
    LastScore = score ? score->Score() : 0.f;
    Scores.clear();
}

}  // namespace Vorta
