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
    DataManager = GameManager::Instance()->DataManager();
    IsInitialized = LoadAllLevels(forceLoad) != nullptr;
}

std::shared_ptr<LevelListData> LevelManager::LoadAllLevels(bool forceLoad) {
    if (levelList && !forceLoad) return levelList;
    levelList = CreateLevelListDataInstance();
    if (!DataManager) return levelList;
    DataManager->Init(false);
    DataController* controller = DataManager->GetDataController(DataControllerType::Levels);
    const std::string text = controller && controller->Data() ? *controller->Data() : std::string();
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

std::shared_ptr<PlayerLevelData> LevelManager::GetLevelPlayerData(const std::string& levelId) const {
    PlexaRunnerEngine::PlayerManager* players = GameManager::Instance()->PlayerManager();
    return players ? players->GetLevelPlayerData(levelId) : nullptr;
}

}  // namespace PlexaRunnerEngine
