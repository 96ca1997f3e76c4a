#include "PlexaRunnerEngine/track/ModuleData.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "platform/core/Resources.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleData> ModuleData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto module = std::make_shared<ModuleData>();
    module->Id = JsonUtils::DeserializeStringParam(TAG_ID, *map, "").value_or("");
    module->PrefabPath = JsonUtils::DeserializeStringParam(TAG_PATH, *map, "").value_or("");
    module->Setting = JsonUtils::DeserializeSerializableParam<ModuleSettingData>(
        TAG_MODULE_SETTING, *map, nullptr, module->Setting);
    return module;
}

std::string ModuleData::Serialize(const ModuleData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, objectToSerialize->Id, true) +
        JsonUtils::SerializeSerializableParam(TAG_MODULE_SETTING, objectToSerialize->Setting,
                                              true) +
        JsonUtils::SerializeStringParam(TAG_PATH, objectToSerialize->PrefabPath, true));
}

bool ModuleData::Validate(const std::string& /*key*/) const {
    bool valid = true;
    auto warn = [&](const std::string& message) {
        Debug::LogWarning(message);
        valid = false;
    };
    const std::string prefix = "[ModuleData] Module " + Id;
    if (Id.empty()) warn("[ModuleData] Module Id is null or empty " + Serialize());
    if (!Setting)
        warn(prefix + ": Setting is null");
    else if (!Setting->Validate(Id))
        warn(prefix + ": Setting is not valid");
    if (prefab_) warn(prefix + ": its template is already loaded");
    if (PrefabPath.empty()) warn(prefix + ": PrefabPath null or empty ");
    return valid;
}

int ModuleData::CompareTo(const ModuleData* other) const {
    if (!other || other->Id.empty()) return 1;
    if (Id.empty()) return -1;
    return Id.compare(other->Id) < 0 ? -1 : Id == other->Id ? 0 : 1;
}

Module* ModuleData::Prefab() {
    if (!prefab_)
        prefab_ = platform::Resources::Load<Module>(std::string(MODULE_RES_PATH) + PrefabPath);
    return prefab_.Get();
}

}  // namespace PlexaRunnerEngine
