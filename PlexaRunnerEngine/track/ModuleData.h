#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/track/ModuleSettingData.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class Module;

// One entry of the module catalogue: id, template path below "Modules/" and setting.
class ModuleData : public ISerializableObject<ModuleData> {
  public:
    static constexpr std::string_view MODULE_RES_PATH = "Modules/";
    static constexpr std::string_view TAG_THIS = "module";
    static constexpr std::string_view TAG_ID = "id";

    std::string Id;
    std::string PrefabPath;
    std::shared_ptr<ModuleSettingData> Setting = std::make_shared<ModuleSettingData>();

    static constexpr std::tuple FIELDS{
        RecordField{TAG_ID, &ModuleData::Id},
        RecordField{"module_setting", &ModuleData::Setting},
        RecordField{"path", &ModuleData::PrefabPath},
    };

    using ISerializableObject<ModuleData>::Deserialize;
    using ISerializableObject<ModuleData>::Serialize;
    std::shared_ptr<ModuleData> Deserialize(const nlohmann::json& objectDict) const override;
    bool Validate(const std::string& key) const override;
    // By id text; 1 for no other record or id, -1 when only this id is empty.
    int CompareTo(const ModuleData* other) const;

    // The template, loaded once and kept; none when it does not exist.
    Module* Prefab();
    void UnloadPrefab() { prefab_ = nullptr; }

  private:
    platform::Ref<Module> prefab_;
};

}  // namespace PlexaRunnerEngine
