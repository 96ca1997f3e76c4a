/*
 * Loads the track-module catalogue from the data manager's text and answers queries on it. Init
 * finds the data manager and replaces ModuleList, which the lookups share. The lookups do not load
 * anything themselves, so Init has to run before them; until then they return nothing. Their
 * results point at the catalogue's own records.
 */
#include "PlexaRunnerEngine/track/ModulesManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataController.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModulesManager, "PlexaRunnerEngine.ModulesManager") {}

namespace PlexaRunnerEngine {

void ModulesManager::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    IsInitialized = true;
    GameManager* game = GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    // Dropping the old list makes the load below start from an empty one.
    ModuleList = nullptr;
    LoadAllModules(forceLoad);
}

std::shared_ptr<ModuleListData> ModulesManager::LoadAllModules(bool forceLoad) {
    if (!ModuleList || forceLoad) ModuleList = std::make_shared<ModuleListData>();
    if (!DataManager) return ModuleList;
    // The data manager is initialised before its controller is requested; false asks for no forced
    // reload.
    DataManager->Init(false);
    DataController* controller = DataManager->GetDataController(DataControllerType::Modules);
    const std::string text = controller && controller->Data() ? *controller->Data() : std::string();
    // Only non-empty text replaces the list, so absent data leaves the empty catalogue made above.
    if (!text.empty()) ModuleList = ModuleListData().Deserialize(text);
    return ModuleList;
}

void ModulesManager::UnloadAllPrefabs() {
    if (!ModuleList) return;
    for (const auto& [id, record] : ModuleList->Modules)
        if (record) record->UnloadPrefab();
}

std::shared_ptr<ModuleData> ModulesManager::GetModule(const std::string& moduleId) const {
    if (moduleId.empty() || !ModuleList) return nullptr;
    return ModuleList->Modules.Find(moduleId);
}

ModulesManager::Records ModulesManager::GetModulesByFilter(const ModuleFilterData* filter) const {
    Records result;
    if (!filter) return result;
    // Fixed ids take over completely: the filter's setting is not consulted, even when none of the
    // ids is found. An id listed twice gives its record twice.
    if (!filter->FixedModulesList.empty()) {
        for (const std::string& id : filter->FixedModulesList)
            if (auto record = GetModule(id)) result.push_back(record);
        return result;
    }
    if (!ModuleList || !filter->ModuleSetting) return result;
    for (const auto& [id, record] : ModuleList->Modules)
        if (record && record->Setting && filter->ModuleSetting->MatchWith(record->Setting.get()))
            result.push_back(record);
    return result;
}

std::shared_ptr<ModuleData> ModulesManager::GetRespawnModuleForEnvironment(
    const std::string& environment) const {
    if (environment.empty() || !ModuleList) return nullptr;
    for (const auto& [id, record] : ModuleList->Modules) {
        if (!record || !record->Setting || !record->Setting->IsRespawnModule) continue;
        const auto& environments = record->Setting->Environments;
        // Only the first environment counts: a respawn module listing "a" then "b" is found for
        // "a" but not for "b".
        if (environments && !environments->empty() && environments->front() == environment)
            return record;
    }
    return nullptr;
}

}  // namespace PlexaRunnerEngine
