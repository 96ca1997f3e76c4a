/*
 * Loads the level catalogue from the Levels data controller, keeps it in one shared list, and
 * answers questions about levels from it. Init fetches the data manager and must run before the
 * list can be filled from stored data; the look-ups never trigger a load and give null, zero or an
 * empty result while there is no list.
 */
#include "PlexaRunnerEngine/track/LevelManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/data/DataController.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::LevelManager, "PlexaRunnerEngine.LevelManager") {}

namespace PlexaRunnerEngine {

void LevelManager::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    GameManager* game = GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    // A null catalogue leaves this false and the list null, so the next Init(false) passes both
    // early returns and tries again. An empty catalogue still counts as initialised.
    IsInitialized = LoadAllLevels(forceLoad) != nullptr;
}

std::shared_ptr<LevelListData> LevelManager::LoadAllLevels(bool forceLoad) {
    if (levelList && !forceLoad) return levelList;
    levelList = CreateLevelListDataInstance();
    if (!DataManager) return levelList;
    DataManager->Init(false);
    DataController* controller = DataManager->GetDataController(DataControllerType::Levels);
    // A missing controller or missing data becomes empty text, which keeps the fresh empty list
    // made above.
    const std::string text = controller && controller->Data() ? *controller->Data() : std::string();
    // The new list acts as the reader for its own replacement, so an overridden
    // CreateLevelListDataInstance also decides how the text is read.
    if (!text.empty()) levelList = levelList->Deserialize(text);
    return levelList;
}

std::shared_ptr<LevelListData> LevelManager::CreateLevelListDataInstance() const {
    return std::make_shared<LevelListData>();
}

std::shared_ptr<LevelData> LevelManager::GetLevel(const std::string& levelId) const {
    if (levelId.empty() || !levelList) return nullptr;
    return levelList->Levels.Find(levelId);
}

std::optional<std::vector<std::shared_ptr<LevelData>>> LevelManager::GetLevelsBySetting(
    const std::shared_ptr<LevelSettingData>& /*setting*/) const {
    return std::nullopt;
}

std::shared_ptr<PlayerLevelData> LevelManager::GetLevelPlayerData(
    const std::string& levelId) const {
    GameManager* game = GameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    return players ? players->GetLevelPlayerData(levelId) : nullptr;
}

// An unknown id reaches the other overload as null, so an override there must accept null.
void LevelManager::InitLevel(const std::string& levelId) {
    InitLevel(GetLevel(levelId));
}

// Nothing to prepare in the framework; a game's manager may.
void LevelManager::InitLevel(const std::shared_ptr<LevelData>& /*level*/) {}

std::vector<std::string> LevelManager::GetRecommendedCharactersByLevel(
    const std::string& levelId) const {
    auto level = GetLevel(levelId);
    // An unknown level, an absent setting and an absent list all give the same empty result.
    if (!level || !level->Setting || !level->Setting->RecomendedCharacters) return {};
    return *level->Setting->RecomendedCharacters;
}

int LevelManager::TotalStartsByAdventure(int chapter) const {
    if (!levelList) return 0;
    int levels = 0;
    for (const auto& [id, level] : levelList->Levels)
        if (level && level->Chapter == chapter) ++levels;
    // A chapter with 4 catalogue levels gives 3 * 4 = 12; one with none gives 0.
    return STARS_BY_LEVEL * levels;
}

int LevelManager::TotalStartCollectedByAdventure(int chapter) const {
    GameManager* game = GameManager::Instance();
    PlexaRunnerEngine::PlayerManager* players = game ? game->PlayerManager() : nullptr;
    if (!levelList || !players) return 0;
    int stars = 0;
    for (const auto& [id, level] : levelList->Levels)
        if (level && level->Chapter == chapter) stars += players->StartsCollectedOnLevel(id);
    return stars;
}

int LevelManager::GetChapterOfLevel(const std::string& levelId) const {
    auto level = GetLevel(levelId);
    // LevelData also defaults Chapter to 0, so 0 alone does not prove that the level is absent.
    return level ? level->Chapter : 0;
}

}  // namespace PlexaRunnerEngine
