#include "PlexaRunnerEngine/data/PlayerAchievementData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerAchievementData> PlayerAchievementData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto entry = std::make_shared<PlayerAchievementData>();
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    entry->Id = JsonUtils::DeserializeStringParam(TAG_ID, map, std::string()).value_or("");
    entry->AchievedDate =
        JsonUtils::DeserializeStringParam(TAG_DATE, map, std::string()).value_or("");
    return entry;
}

std::string PlayerAchievementData::Serialize(const PlayerAchievementData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const PlayerAchievementData& record = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, record.Id, true) +
        JsonUtils::SerializeStringParam(TAG_DATE, record.AchievedDate, true));
}

}  // namespace PlexaRunnerEngine
