/*
 * Files the data controllers by kind number, then routes initialisation, lookups and saves to them
 * through that map. Init files first and initialises second, since the second step walks the map
 * the first one builds. Init should come before the first lookup: GetDataController creates an
 * empty map when there is none, and LoadDataControllers then files nothing unless forced.
 */
#include "PlexaRunnerEngine/data/DataManager.h"

#include <string>

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::DataManager, "PlexaRunnerEngine.DataManager") {
    type.Field("IsLogEnabled", &PlexaRunnerEngine::DataManager::IsLogEnabled);
}

namespace PlexaRunnerEngine {

void DataManager::Init(bool forceLoad) {
    if (isInitialized_ && !forceLoad) return;
    LoadDataControllers(forceLoad);
    InitDataControllers(forceLoad);
    isInitialized_ = true;
}

// Of two controllers with one kind, the later in child order wins.
void DataManager::LoadDataControllers(bool forceLoad) {
    if (DataControllers && !forceLoad) return;
    // A forced load starts from an empty map, so a controller no longer found does not stay filed.
    DataControllers.emplace();
    for (DataController* controller : GetComponentsInChildren<DataController>(true))
        (*DataControllers)[controller->ControllerType] = controller;
}

void DataManager::InitDataControllers(bool forceLoad) {
    if (!DataControllers) return;
    // When three controllers read packaged texts here, the unused assets are swept once at the
    // end, not three times.
    DataController::ReadInOneSweep([&] {
        for (const auto& [controllerType, controller] : *DataControllers)
            InitController(controllerType, forceLoad);
    });
}

void DataManager::InitController(int controllerType, bool forceLoad) {
    if (DataController* controller = GetDataController(controllerType)) controller->Init(forceLoad);
}

DataController* DataManager::GetDataController(int controllerType) {
    if (!DataControllers) DataControllers.emplace();
    auto it = DataControllers->find(controllerType);
    return it == DataControllers->end() ? nullptr : it->second.Get();
}

void DataManager::SaveAllData() {
    if (!DataControllers) return;
    for (const auto& [controllerType, controller] : *DataControllers)
        if (controller) controller->SaveData({}, {});
}

void DataManager::SaveNewDataByController(int controllerType, const ISerializable* dataToSave) {
    Log("[DataManager] Saving new Data... (" + std::to_string(controllerType) + ")");
    // Returns before the store as well: SetNewData ignores null, so going on would only store the
    // old text again.
    if (!dataToSave) return;
    SetNewDataByController(controllerType, dataToSave);
    SaveDataByController(controllerType);
}

void DataManager::SetNewDataByController(int controllerType, const ISerializable* newData) {
    if (DataController* controller = GetDataController(controllerType))
        controller->SetNewData(newData);
}

// The empty path and extension make the controller store to its own place.
void DataManager::SaveDataByController(int controllerType) {
    if (DataController* controller = GetDataController(controllerType))
        controller->SaveData({}, {});
}

// The log stays quiet in every build; the switch is kept for the scene's setting.
void DataManager::Log(std::string_view message) const {
    if (IsLogEnabled) Debug::Log(message);
}

}  // namespace PlexaRunnerEngine
