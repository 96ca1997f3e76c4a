#include "game/progression/ArchievementsManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataController.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaConfigManager.h"
#include "game/flow/VortaDataControllerType.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ArchievementsManager, "Vorta.ArchievementsManager") {}

namespace Vorta {

void ArchievementsManager::Init(bool forceLoad) {
    VortaConfigManager* config = VortaConfigManager::Instance();
    if (config && config->AppConfig)
        IsArchievementEnable = config->AppConfig->AchievementsEnabled();
    if (!IsArchievementEnable) return;
    if (IsInitialized && !forceLoad) return;
    PlexaRunnerEngine::GameManager* game = PlexaRunnerEngine::GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    if (LoadAllArchievements(forceLoad)) IsInitialized = true;
}

std::shared_ptr<ArchievementsListData> ArchievementsManager::LoadAllArchievements(bool forceLoad) {
    if (Archievements && !forceLoad) return Archievements;
    Archievements = std::make_shared<ArchievementsListData>();
    PlexaRunnerEngine::DataManager* data = DataManager.Get();
    if (!data) return Archievements;
    data->Init(false);
    PlexaRunnerEngine::DataController* controller =
        data->GetDataController(VortaDataControllerType::Archievements);
    if (controller && controller->Data() && !controller->Data()->empty())
        Archievements = ArchievementsListData().Deserialize(*controller->Data());
    return Archievements;
}

std::shared_ptr<ArchievementsData> ArchievementsManager::GetArchievement(const std::string& id) {
    if (id.empty() || !Archievements) return nullptr;
    return Archievements->Archievements.Find(id);
}

std::vector<std::shared_ptr<ArchievementsData>> ArchievementsManager::GetArchievementsByType(
    ArchievementType type) {
    std::vector<std::shared_ptr<ArchievementsData>> found;
    if (!Archievements) return found;
    for (const auto& [id, record] : Archievements->Archievements)
        if (record && record->Type == static_cast<int>(type)) found.push_back(record);
    return found;
}

}  // namespace Vorta
