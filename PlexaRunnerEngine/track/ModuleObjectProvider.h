#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/track/ModuleObjectListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class DataManager;
class ModuleObjectFilter;

// The catalogue of track objects, held for the whole application: which entries suit a set
// of descriptions, which may stand at a filter, which has an id.
class ModuleObjectProvider : public Singleton<ModuleObjectProvider> {
    PLATFORM_TYPE(ModuleObjectProvider, Singleton<ModuleObjectProvider>)

    static constexpr std::string_view JSON_SECTION_TAG = "module_objects_data";

    using Records = std::vector<std::shared_ptr<ModuleObjectData>>;

    std::shared_ptr<ModuleObjectListData> ModuleObjectList =
        std::make_shared<ModuleObjectListData>();
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;
    bool IsInitialized = false;

    virtual void Init(bool forceLoad);
    virtual void UnloadAllPrefabs();
    // An empty catalogue is read again on every query.
    virtual Records GetModuleObjectsBySettings(
        const std::vector<std::shared_ptr<ModuleObjectSetting>>& settings);
    // Description matches in catalogue order, then the fixed ids in list order.
    virtual Records GetModuleObjectsByFilter(const ModuleObjectFilter* filter);
    virtual std::shared_ptr<ModuleObjectData> GetModuleObjectById(
        const std::string& moduleObjectId);
    std::shared_ptr<ModuleObjectListData> LoadAllModuleObjects(bool forceLoad);

  private:
    bool HasEntries() const { return ModuleObjectList && !ModuleObjectList->ModuleObjects.empty(); }
};

}  // namespace PlexaRunnerEngine
