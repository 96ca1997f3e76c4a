/*
 * Converts between a tree of authored filter components and the matching tree of region records.
 * Both directions recurse through the alternative paths, and FromData creates child objects for
 * paths that the component tree lacks.
 */
#include "PlexaRunnerEngine/track/ModuleFilter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleFilter, "PlexaRunnerEngine.ModuleFilter") {
    using PlexaRunnerEngine::ModuleFilter;
    type.Field("ModuleConfig", &ModuleFilter::ModuleConfig);
    type.Field("Repetitions", &ModuleFilter::Repetitions);
    type.Field("FixedModulesList", &ModuleFilter::FixedModulesList);
    type.Field("OnlyOneFixedModule", &ModuleFilter::OnlyOneFixedModule);
    type.Field("RandomFixedModules", &ModuleFilter::RandomFixedModules);
    type.Field("AlternativePaths", &ModuleFilter::AlternativePaths);
    type.Field("IsAlternativePathsExpanded", &ModuleFilter::IsAlternativePathsExpanded);
    type.Field("IsSelfExpanded", &ModuleFilter::IsSelfExpanded);
    type.Field("IsFixedModulesListExpanded", &ModuleFilter::IsFixedModulesListExpanded);
}

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleFilterData> ModuleFilter::ToData() const {
    auto data = CreateDataInstance();
    data->Repetitions = Repetitions;
    data->FixedModulesList = FixedModulesList;
    data->OnlyOneFixedModule = OnlyOneFixedModule;
    data->RandomFixedModules = RandomFixedModules;
    // Without a config component the record keeps the default ModuleConfig it was created with.
    if (ModuleConfig) data->ModuleConfig = ModuleConfig->ToData();
    // An empty reference is left out, so the paths after it move up one index in the record.
    for (const auto& path : AlternativePaths)
        if (path) data->AlternativePaths.push_back(path->ToData());
    return data;
}

void ModuleFilter::FromData(const std::shared_ptr<ModuleFilterData>& data) {
    if (!data) return;
    if (ModuleConfig) ModuleConfig->FromData(data->ModuleConfig);
    Repetitions = data->Repetitions;
    FixedModulesList = data->FixedModulesList;
    OnlyOneFixedModule = data->OnlyOneFixedModule;
    RandomFixedModules = data->RandomFixedModules;
    if (data->AlternativePaths.empty()) {
        AlternativePaths.clear();
        return;
    }
    // Taken before the loop because appending grows the list. With one filter present and three
    // paths in the record, index 0 is updated in place and indexes 1 and 2 are created.
    const size_t existing = AlternativePaths.size();
    for (size_t i = 0; i < data->AlternativePaths.size(); ++i) {
        const auto& path = data->AlternativePaths[i];
        if (i >= existing) {
            // A null path in the record yields no filter, and nothing is appended for it.
            if (ModuleFilter* made = InstantiateAlternativePath(path))
                AlternativePaths.emplace_back(made);
        } else if (AlternativePaths[i]) {
            // A null path returns at once inside the call, so this filter keeps its values.
            AlternativePaths[i]->FromData(path);
        } else {
            AlternativePaths[i] = InstantiateAlternativePath(path);
        }
    }
}

std::shared_ptr<ModuleFilterData> ModuleFilter::CreateDataInstance() const {
    return std::make_shared<ModuleFilterData>();
}

ModuleFilter* ModuleFilter::InstantiateAlternativePath(
    const std::shared_ptr<ModuleFilterData>& data) {
    if (!data) return nullptr;
    platform::GameObject* holder = platform::GameObject::Create("Alternative Path");
    holder->transform()->SetParent(transform(), false);
    auto* path = holder->AddComponent<ModuleFilter>();
    // Reading the record here also builds the nested paths, as FromData calls this method again
    // for each missing one.
    path->FromData(data);
    return path;
}

}  // namespace PlexaRunnerEngine
