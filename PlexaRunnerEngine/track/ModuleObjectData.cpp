#include "PlexaRunnerEngine/track/ModuleObjectData.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleObjectData> ModuleObjectData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto entry = std::make_shared<ModuleObjectData>();
    entry->Id = JsonUtils::DeserializeStringParam(TAG_ID, *map, "").value_or("");
    entry->PrefabPath = JsonUtils::DeserializeStringParam(TAG_PATH, *map, "").value_or("");
    entry->Setting = JsonUtils::DeserializeSerializableParam<ModuleObjectSetting>(
        TAG_MODULE_OBJECT_SETTING, *map, nullptr, nullptr);
    return entry;
}

std::string ModuleObjectData::Serialize(const ModuleObjectData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, objectToSerialize->Id, true) +
        JsonUtils::SerializeSerializableParam(TAG_MODULE_OBJECT_SETTING, objectToSerialize->Setting,
                                              true) +
        JsonUtils::SerializeStringParam(TAG_PATH, objectToSerialize->PrefabPath, true));
}

bool ModuleObjectData::Validate(const std::string& /*key*/) const {
    if (Id.empty()) {
        Debug::LogWarning("[ModuleObjectData] Module Object Id is null or empty ");
        return false;
    }
    const std::string prefix = "[ModuleObjectData] Module Object " + Id;
    bool valid = true;
    auto warn = [&](const std::string& problem) {
        Debug::LogWarning(prefix + problem);
        valid = false;
    };
    if (!Setting)
        warn(": Setting is null");
    else if (!Setting->Validate(Id))
        warn(": Setting is not valid");
    if (prefab_) warn(": its template is already held");
    if (PrefabPath.empty()) warn(": PrefabPath null or empty ");
    return valid;
}

int ModuleObjectData::CompareTo(const ModuleObjectData* other) const {
    if (!other || other->Id.empty()) return 1;
    if (Id.empty()) return -1;
    const int order = Id.compare(other->Id);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

ModuleObject* ModuleObjectData::Prefab() {
    RunnerInstantiateManager* cache = GameManager::Instance()->InstantiateManager();
    if (!cache) return nullptr;
    prefab_ = cache->GetObject(Id, std::string(MODULE_OBJECT_RES_PATH) + PrefabPath);
    return prefab_.Get();
}

}  // namespace PlexaRunnerEngine
