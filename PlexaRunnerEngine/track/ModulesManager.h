#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "PlexaRunnerEngine/track/ModuleFilterData.h"
#include "PlexaRunnerEngine/track/ModuleListData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class DataManager;

// The catalogue of track modules, held for the whole application.
class ModulesManager : public Singleton<ModulesManager> {
    PLATFORM_TYPE(ModulesManager, Singleton<ModulesManager>)

    static constexpr std::string_view JSON_SECTION_TAG = "modules_data";

    using Records = std::vector<std::shared_ptr<ModuleData>>;

    std::shared_ptr<ModuleListData> ModuleList;
    platform::Ref<PlexaRunnerEngine::DataManager> DataManager;
    bool IsInitialized = false;

    virtual void Init(bool forceLoad);
    virtual void UnloadAllPrefabs();
    std::shared_ptr<ModuleListData> LoadAllModules(bool forceLoad);

    std::shared_ptr<ModuleData> GetModule(const std::string& moduleId) const;
    // The fixed ids' records in the filter's order, else every record its setting matches.
    Records GetModulesByFilter(const ModuleFilterData* filter) const;
    // The first respawn module whose first environment is `environment`.
    std::shared_ptr<ModuleData> GetRespawnModuleForEnvironment(
        const std::string& environment) const;
};

}  // namespace PlexaRunnerEngine
