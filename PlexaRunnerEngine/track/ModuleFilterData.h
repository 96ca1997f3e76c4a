#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/track/ModuleData.h"
#include "PlexaRunnerEngine/track/ModuleSettingData.h"

namespace PlexaRunnerEngine {

// A level region, or an entry of the generator's queue: the setting modules must match, how
// many times the filter is used, an optional fixed list of module ids and alternative paths.
class ModuleFilterData : public ISerializableObject<ModuleFilterData> {
  public:
    static constexpr std::string_view TAG_THIS = "module_filter";
    static constexpr std::string_view TAG_MODULE_SETTING = "module_setting";
    static constexpr std::string_view TAG_REPETITIONS = "reps";
    static constexpr std::string_view TAG_FIXED_MODULES = "fixed_modules";
    static constexpr std::string_view TAG_ALT_PATHS = "alt_paths";
    static constexpr std::string_view TAG_ONLY_ONE_FIXED_MODULE = "only_one";
    static constexpr std::string_view TAG_RANDOM_FIXED_MODULES = "random_fixed";

    std::shared_ptr<ModuleSettingData> ModuleSetting = std::make_shared<ModuleSettingData>();
    // Carried by the authoring twin; not stored.
    std::shared_ptr<ModuleData> ModuleConfig = std::make_shared<ModuleData>();
    int Repetitions = 0;
    std::vector<std::string> FixedModulesList;
    // Read as false when not stored.
    bool OnlyOneFixedModule = true;
    bool RandomFixedModules = true;
    std::vector<std::shared_ptr<ModuleFilterData>> AlternativePaths;

    using ISerializableObject<ModuleFilterData>::Deserialize;
    using ISerializableObject<ModuleFilterData>::Serialize;
    std::shared_ptr<ModuleFilterData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const ModuleFilterData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
