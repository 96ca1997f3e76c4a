#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/track/ModuleData.h"
#include "PlexaRunnerEngine/track/ModuleSettingData.h"

namespace PlexaRunnerEngine {

// A level region, or an entry of the generator's queue: the setting modules must match, how
// many times the filter is used, an optional fixed list of module ids and alternative paths.
class ModuleFilterData : public ISerializableObject<ModuleFilterData> {
  public:
    static constexpr std::string_view TAG_THIS = "module_filter";
    // The most repetitions a stored region may ask for: ten thousand passes are hours of running,
    // far beyond any level, so a larger count is taken for corrupt data and the region is read
    // with 1, which keeps its modules on the track.
    static constexpr int kMaxRepetitions = 10000;

    std::shared_ptr<ModuleSettingData> ModuleSetting = std::make_shared<ModuleSettingData>();
    // Carried by the authoring twin; not stored.
    std::shared_ptr<ModuleData> ModuleConfig = std::make_shared<ModuleData>();
    int Repetitions = 0;
    std::vector<std::string> FixedModulesList;
    // Read as false when not stored.
    bool OnlyOneFixedModule = true;
    bool RandomFixedModules = true;
    std::vector<std::shared_ptr<ModuleFilterData>> AlternativePaths;

    static constexpr std::tuple FIELDS{
        RecordField{"module_setting", &ModuleFilterData::ModuleSetting},
        RecordField{"reps", &ModuleFilterData::Repetitions},
        RecordField{"fixed_modules", &ModuleFilterData::FixedModulesList},
        RecordField{"only_one", &ModuleFilterData::OnlyOneFixedModule, FieldRule::Zero},
        RecordField{"random_fixed", &ModuleFilterData::RandomFixedModules, FieldRule::Zero},
        RecordField{"alt_paths", &ModuleFilterData::AlternativePaths},
    };

    using ISerializableObject<ModuleFilterData>::Deserialize;
    using ISerializableObject<ModuleFilterData>::Serialize;
    // A count above kMaxRepetitions is logged and read as 1.
    std::shared_ptr<ModuleFilterData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
