#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/track/ModuleObjectSetting.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class ModuleObject;

// One entry of the track-object catalogue: id, template path below "ModuleObjects/" and the
// description filters match against.
class ModuleObjectData : public ISerializableObject<ModuleObjectData> {
  public:
    static constexpr std::string_view MODULE_OBJECT_RES_PATH = "ModuleObjects/";
    static constexpr std::string_view TAG_THIS = "module_object";

    std::string Id;
    std::string PrefabPath;
    // None when read without "mod_obj_setting".
    std::shared_ptr<ModuleObjectSetting> Setting = std::make_shared<ModuleObjectSetting>();

    static constexpr std::tuple FIELDS{
        RecordField{"id", &ModuleObjectData::Id},
        RecordField{"mod_obj_setting", &ModuleObjectData::Setting, FieldRule::Zero},
        RecordField{"path", &ModuleObjectData::PrefabPath},
    };

    using ISerializableObject<ModuleObjectData>::Deserialize;
    using ISerializableObject<ModuleObjectData>::Serialize;
    std::shared_ptr<ModuleObjectData> Deserialize(const nlohmann::json& objectDict) const override;
    bool Validate(const std::string& key) const override;
    int CompareTo(const ModuleObjectData* other) const;

    // The cached template copy, asked from the scene's instance cache each time.
    ModuleObject* Prefab();
    void UnloadPrefab() { prefab_ = nullptr; }

  private:
    platform::Ref<ModuleObject> prefab_;
};

}  // namespace PlexaRunnerEngine
