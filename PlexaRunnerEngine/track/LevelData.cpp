#include "PlexaRunnerEngine/track/LevelData.h"

#include "PlexaRunnerEngine/core/Debug.h"

namespace PlexaRunnerEngine {

std::shared_ptr<LevelData> LevelData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto level = std::make_shared<LevelData>();
    level->Id = JsonUtils::DeserializeStringParam(TAG_ID, *map, "").value_or("");
    level->Chapter = JsonUtils::DeserializeIntParam(TAG_CHAPTER, *map, 0);
    level->Zone = JsonUtils::DeserializeIntParam(TAG_ZONE, *map, 0);
    level->Setting = DeserializeLevelSetting(*map);
    return level;
}

std::string LevelData::Serialize(const LevelData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, objectToSerialize->Id, true) +
        JsonUtils::SerializeIntParam(TAG_CHAPTER, objectToSerialize->Chapter, true) +
        JsonUtils::SerializeIntParam(TAG_ZONE, objectToSerialize->Zone, true) +
        SerializeLevelSetting(objectToSerialize));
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

std::shared_ptr<LevelSettingData> LevelData::DeserializeLevelSetting(
    const nlohmann::json& map) const {
    return JsonUtils::DeserializeSerializableParam<LevelSettingData>(TAG_LEVEL_SETTING, map,
                                                                     nullptr, nullptr);
}

std::string LevelData::SerializeLevelSetting(const LevelData* record) const {
    if (!record) return {};
    return JsonUtils::SerializeSerializableParam(TAG_LEVEL_SETTING, record->Setting, true);
}

}  // namespace PlexaRunnerEngine
