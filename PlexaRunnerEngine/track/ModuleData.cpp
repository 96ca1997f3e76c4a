/*
 * Reads, checks and orders entries of the module catalogue, and loads an entry's template on first
 * request.
 */
#include "PlexaRunnerEngine/track/ModuleData.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "platform/core/Resources.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleData> ModuleData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

bool ModuleData::Validate(const std::string& /*key*/) const {
    bool valid = true;
    // Logs and marks the record invalid in one step, so the checks below all run and one call
    // reports each problem.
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
    // A record whose Prefab() has loaded a template fails here, so validate before the first use
    // of Prefab().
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
    // A load that finds nothing leaves the reference empty, and the next call tries again.
    if (!prefab_)
        prefab_ = platform::Resources::Load<Module>(std::string(MODULE_RES_PATH) + PrefabPath);
    return prefab_.Get();
}

}  // namespace PlexaRunnerEngine
