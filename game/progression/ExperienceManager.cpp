#include "game/progression/ExperienceManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ExperienceManager, "Vorta.ExperienceManager") {}

namespace Vorta {

void ExperienceManager::Init(bool) {
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::ScoreManager* score = game ? game->ScoreManager() : nullptr;
    LastScore = score ? score->Score() : 0.f;
    Scores.clear();
}

}  // namespace Vorta
