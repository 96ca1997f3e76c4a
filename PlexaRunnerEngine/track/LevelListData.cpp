#include "PlexaRunnerEngine/track/LevelListData.h"

#include <vector>

namespace PlexaRunnerEngine {

std::shared_ptr<LevelListData> LevelListData::Deserialize(const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return nullptr;
    const nlohmann::json* map = &objectDict;
    if (const nlohmann::json* inner = JsonUtils::FindValue(TAG_THIS, objectDict)) {
        if (!inner->is_object()) return nullptr;
        map = inner;
    }
    const nlohmann::json* array = JsonUtils::FindValue(TAG_THIS, *map);
    if (!array || !array->is_array() || array->empty()) return nullptr;
    auto list = CreateLevelListDataInstance();
    for (const auto& element : *array) {
        if (!element.is_object()) continue;
        if (auto level = CreateLevelDataInstance()->Deserialize(element))
            list->Levels.Set(level->Id, level);
    }
    return list;
}

std::string LevelListData::Serialize(const LevelListData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(SerializeLevels(objectToSerialize->Levels, objectToSerialize));
}

std::shared_ptr<LevelListData> LevelListData::CreateLevelListDataInstance() const {
    return std::make_shared<LevelListData>();
}

std::shared_ptr<LevelData> LevelListData::CreateLevelDataInstance() const {
    return std::make_shared<LevelData>();
}

std::string LevelListData::SerializeLevels(const RecordDictionary<LevelData>& levels,
                                           const LevelListData* /*record*/) const {
    std::vector<std::shared_ptr<LevelData>> list;
    for (const auto& entry : levels) list.push_back(entry.second);
    return JsonUtils::SerializeListParam(TAG_THIS, list, true);
}

}  // namespace PlexaRunnerEngine
