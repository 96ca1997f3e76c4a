/*
 * Loads the track-object catalogue from the data manager's text and answers queries on it. Init
 * finds the data manager and fills the shared ModuleObjectList, which the queries then search. A
 * query by descriptions forces an Init itself when the list is empty, while the lookup by id only
 * reads what is already held. Results share the catalogue's records instead of copying them, so
 * UnloadAllPrefabs acts on the same records that callers hold.
 */
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/data/DataController.h"
#include "PlexaRunnerEngine/data/DataControllerType.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleObjectProvider,
                  "PlexaRunnerEngine.ModuleObjectProvider") {}

namespace PlexaRunnerEngine {

void ModuleObjectProvider::Init(bool forceLoad) {
    if (IsInitialized && !forceLoad) return;
    IsInitialized = true;
    GameManager* game = GameManager::Instance();
    DataManager = game ? game->DataManager() : nullptr;
    LoadAllModuleObjects(forceLoad);
}

std::shared_ptr<ModuleObjectListData> ModuleObjectProvider::LoadAllModuleObjects(bool forceLoad) {
    // An empty list stands in first, so absent data gives an empty catalogue; a forced load drops
    // the old entries even when no new text arrives.
    if (!HasEntries() || forceLoad) ModuleObjectList = std::make_shared<ModuleObjectListData>();
    if (!DataManager) return ModuleObjectList;
    DataManager->Init(false);
    DataController* controller = DataManager->GetDataController(DataControllerType::ModuleObjects);
    const std::string text = controller && controller->Data() ? *controller->Data() : std::string();
    if (!text.empty()) ModuleObjectList = ModuleObjectListData().Deserialize(text);
    return ModuleObjectList;
}

void ModuleObjectProvider::UnloadAllPrefabs() {
    if (!ModuleObjectList) return;
    for (const auto& [id, record] : ModuleObjectList->ModuleObjects)
        if (record) record->UnloadPrefab();
}

ModuleObjectProvider::Records ModuleObjectProvider::GetModuleObjectsBySettings(
    const std::vector<std::shared_ptr<ModuleObjectSetting>>& settings) {
    Records result;
    if (!HasEntries()) Init(true);
    if (settings.empty() || !HasEntries()) return result;
    for (const auto& [id, record] : ModuleObjectList->ModuleObjects) {
        if (!record || !record->Setting) continue;
        for (const auto& wanted : settings) {
            if (wanted && wanted->MatchWith(record->Setting.get())) {
                result.push_back(record);
                // One matching description is enough; stopping here keeps an entry that suits
                // several of them from being listed twice.
                break;
            }
        }
    }
    return result;
}

ModuleObjectProvider::Records ModuleObjectProvider::GetModuleObjectsByFilter(
    const ModuleObjectFilter* filter) {
    Records result;
    if (!filter) return result;
    if (!filter->ConfigList.empty()) {
        std::vector<std::shared_ptr<ModuleObjectSetting>> settings;
        for (const auto& config : filter->ConfigList)
            if (config) settings.push_back(config->ToSetting());
        result = GetModuleObjectsBySettings(settings);
    }
    if (!filter->FixedModuleObjectList.empty() && HasEntries()) {
        // An id that the descriptions already matched is added again; an unknown id is skipped.
        for (const std::string& id : filter->FixedModuleObjectList)
            if (auto record = ModuleObjectList->ModuleObjects.Find(id)) result.push_back(record);
    }
    return result;
}

std::shared_ptr<ModuleObjectData> ModuleObjectProvider::GetModuleObjectById(
    const std::string& moduleObjectId) {
    if (moduleObjectId.empty() || !ModuleObjectList) return nullptr;
    // Compares the id stored in the record, not the dictionary key, so a record with an empty id
    // is not found.
    for (const auto& [id, record] : ModuleObjectList->ModuleObjects)
        if (record && !record->Id.empty() && record->Id == moduleObjectId) return record;
    return nullptr;
}

}  // namespace PlexaRunnerEngine
