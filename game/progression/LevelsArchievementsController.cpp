/*
 * Credits level-end achievements each time a completed level is reported. A listed level advances
 * its own record, and then, whichever level it was, the star results of the player's levels are
 * checked for the overall record. Nothing is remembered here between completions.
 */
#include "game/progression/LevelsArchievementsController.h"

#include <algorithm>

#include "PlexaRunnerEngine/track/LevelListData.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "game/flow/VortaPlayerManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::LevelsArchievementsController, "Vorta.LevelsArchievementsController") {}

namespace Vorta {

namespace {

constexpr const char* kNamedLevels[] = {"LVL_0001", "LVL_0030", "LVL_0060"};
constexpr const char* kAllLevelsId = "LVL_MAX";
constexpr int kThreeStars = 3;

}  // namespace

void LevelsArchievementsController::VortaPlayerManager_OnLevelCompleted(
    const std::string& levelId) {
    // Level "LVL_0030" goes to the record "Levelend_LVL_0030"; a level that isn't listed has no
    // record of its own here.
    if (std::find(std::begin(kNamedLevels), std::end(kNamedLevels), levelId) !=
        std::end(kNamedLevels))
        UpdateArchievementProgresion(LEVEL_ARCHIVEMENT_ID + levelId, 1.f);
    if (AllLevelsWithThreeStars())
        UpdateArchievementProgresion(std::string(LEVEL_ARCHIVEMENT_ID) + kAllLevelsId, 1.f);
}

bool LevelsArchievementsController::AllLevelsWithThreeStars() {
    auto* players = VortaPlayerManager::Instance();
    auto* levels = PlexaRunnerEngine::LevelManager::Instance();
    if (!players || !levels || !levels->LevelList()) return false;
    const auto results = players->GetPlayerLevels();
    // Only the counts are compared: 59 results for 60 levels fail before any star is read.
    if (results.size() < levels->LevelList()->Levels.size()) return false;
    return std::none_of(results.begin(), results.end(), [players](const auto& result) {
        return !result || players->StartsCollectedOnLevel(result->Id) < kThreeStars;
    });
}

}  // namespace Vorta
