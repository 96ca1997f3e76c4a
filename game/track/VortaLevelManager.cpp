#include "game/track/VortaLevelManager.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/data/JsonUtils.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaLevelManager, "Vorta.VortaLevelManager") {}

namespace Vorta {

VortaLevelManager* VortaLevelManager::Instance() { return TakeOver<VortaLevelManager>(); }

void VortaLevelManager::RestoreFromPreviousInstance(VortaLevelManager* manager) {
    RetirePreviousInstances(manager, [manager](PlexaRunnerEngine::LevelManager& previous) {
        manager->SetLevelList(previous.LevelList());
        manager->IsInitialized = previous.LevelList() != nullptr;
    });
}

int VortaLevelManager::GetLevelIdNumber(const std::string& levelId) const {
    if (levelId.rfind(LEVEL_NAME_PREFIX, 0) != 0) return 0;
    std::string rest = levelId;
    for (size_t at = rest.find(LEVEL_NAME_PREFIX); at != std::string::npos;
         at = rest.find(LEVEL_NAME_PREFIX))
        rest.erase(at, LEVEL_NAME_PREFIX.size());
    if (auto number = PlexaRunnerEngine::JsonUtils::ParseInt(rest)) return *number;
    PlexaRunnerEngine::Debug::LogError("[VortaLevelManager] Level Id format is not correct: " +
                                       levelId);
    return 0;
}

}  // namespace Vorta
