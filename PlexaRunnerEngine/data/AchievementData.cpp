#include "PlexaRunnerEngine/data/AchievementData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<AchievementData> AchievementData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto achievement = DeserializeDataObject<AchievementData>(objectDict);
    if (!objectDict.is_object() || objectDict.empty()) return achievement;
    achievement->Type = JsonUtils::DeserializeIntParam(TAG_TYPE, objectDict, 0);
    achievement->PrizeId =
        JsonUtils::DeserializeStringParam(TAG_PRIZE_ID, objectDict, std::string()).value_or("");
    return achievement;
}

std::string AchievementData::Serialize(const AchievementData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        SerializeDataObject(objectToSerialize) +
        JsonUtils::SerializeIntParam(TAG_TYPE, objectToSerialize->Type, true) +
        JsonUtils::SerializeStringParam(TAG_PRIZE_ID, objectToSerialize->PrizeId, true));
}

}  // namespace PlexaRunnerEngine
