/*
 * Reads, checks and orders catalogue entries of track objects, and fetches an entry's template
 * through the scene's instance cache when asked.
 */
#include "PlexaRunnerEngine/track/ModuleObjectData.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/track/RunnerInstantiateManager.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ModuleObjectData> ModuleObjectData::Deserialize(
    const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

// An empty id ends the check at once, since the later messages are built on it. The other problems
// are all logged before false is returned. A held template counts as a problem, so validation
// belongs before the first successful Prefab call or after UnloadPrefab.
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

// With no game manager or cache this returns null and keeps the held reference. A PrefabPath of
// "a/b" is requested as "ModuleObjects/a/b".
ModuleObject* ModuleObjectData::Prefab() {
    GameManager* game = GameManager::Instance();
    RunnerInstantiateManager* cache = game ? game->InstantiateManager() : nullptr;
    if (!cache) return nullptr;
    prefab_ = cache->GetObject(Id, std::string(MODULE_OBJECT_RES_PATH) + PrefabPath);
    return prefab_.Get();
}

}  // namespace PlexaRunnerEngine
