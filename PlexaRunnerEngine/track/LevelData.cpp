/*
 * Reads a level record, checks it, and supplies the object that reads its nested setting. Validate
 * goes from the level down into its setting and stops at the first problem, logging it with the
 * level's Id.
 */
#include "PlexaRunnerEngine/track/LevelData.h"

#include "PlexaRunnerEngine/core/Debug.h"

namespace PlexaRunnerEngine {

std::shared_ptr<LevelData> LevelData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::PlainRecordMap(TAG_THIS, objectDict));
}

bool LevelData::Validate(const std::string& /*key*/) const {
    if (Id.empty()) {
        Debug::LogWarning("[LevelData] This level has no Id ");
        return false;
    }
    if (!Setting) {
        Debug::LogWarning("[LevelData] Level " + Id + ": Setting is null");
        return false;
    }
    if (!Setting->Validate(Id)) {
        Debug::LogWarning("[LevelData] Level " + Id + ": Setting is not valid");
        return false;
    }
    return true;
}

std::shared_ptr<LevelData> LevelData::CreateDeserializeInstance() const {
    return std::make_shared<LevelData>();
}

// One shared instance, built on first use; an override can return another reader class.
const LevelSettingData& LevelData::SettingReader() const {
    static const LevelSettingData reader;
    return reader;
}

}  // namespace PlexaRunnerEngine
