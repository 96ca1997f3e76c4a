#include "game/progression/ArchievementsManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "game/flow/VortaConfigManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::ArchievementsManager, "Vorta.ArchievementsManager") {}

namespace Vorta {

void ArchievementsManager::Init(bool forceLoad) {
    VortaConfigManager* config = VortaConfigManager::Instance();
    if (config && config->AppConfig)
        IsArchievementEnable = config->AppConfig->AchievementsEnabled();
    if (!IsArchievementEnable) return;
    if (IsInitialized && !forceLoad) return;
    DataManager = PlexaRunnerEngine::GameManager::Instance()->DataManager();
    IsInitialized = true;
}

}  // namespace Vorta
