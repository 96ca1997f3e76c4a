#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableComponent.h"
#include "PlexaRunnerEngine/track/ModuleConfig.h"
#include "PlexaRunnerEngine/track/ModuleFilterData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The authored twin of a level region; its alternative paths are filters on child objects.
class ModuleFilter : public platform::Behaviour, public ISerializableComponent<ModuleFilterData> {
    PLATFORM_TYPE(ModuleFilter, platform::Behaviour)

  public:
    platform::Ref<PlexaRunnerEngine::ModuleConfig> ModuleConfig;
    int Repetitions = 0;
    std::vector<std::string> FixedModulesList;
    bool OnlyOneFixedModule = true;
    bool RandomFixedModules = true;
    std::vector<platform::Ref<ModuleFilter>> AlternativePaths;
    bool IsAlternativePathsExpanded = false;
    bool IsSelfExpanded = false;
    bool IsFixedModulesListExpanded = false;

    // The record's module setting stays its default.
    std::shared_ptr<ModuleFilterData> ToData() const override;
    // Paths are fitted to the record's: present ones read theirs, missing ones are made anew.
    void FromData(const std::shared_ptr<ModuleFilterData>& data) override;
    std::shared_ptr<ModuleFilterData> CreateDataInstance() const override;
    // A child "Alternative Path" holding a filter that reads the record; none for no record.
    virtual ModuleFilter* InstantiateAlternativePath(const std::shared_ptr<ModuleFilterData>& data);
};

}  // namespace PlexaRunnerEngine
