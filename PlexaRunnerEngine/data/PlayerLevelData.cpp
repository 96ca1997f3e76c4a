#include "PlexaRunnerEngine/data/PlayerLevelData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerLevelData> PlayerLevelData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto entry = std::make_shared<PlayerLevelData>();
    entry->Id = JsonUtils::DeserializeStringParam(TAG_ID, *map, std::string()).value_or("");
    entry->Score = JsonUtils::DeserializeFloatParam(TAG_SCORE, *map, 0.f);
    entry->Stars = JsonUtils::DeserializeIntParam(TAG_STARS, *map, 0);
    entry->UnlockedStars =
        JsonUtils::DeserializeBoolListParam(TAG_UNLOCKED_STARTS, *map, std::nullopt)
            .value_or(std::vector<bool>{});
    entry->TimesPlayed = JsonUtils::DeserializeIntParam(TAG_TIMES_PLAYED, *map, 0);
    return entry;
}

std::string PlayerLevelData::Serialize(const PlayerLevelData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const PlayerLevelData& record = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, record.Id, true) +
        JsonUtils::SerializeFloatParam(TAG_SCORE, record.Score, true) +
        JsonUtils::SerializeIntParam(TAG_STARS, record.Stars, true) +
        JsonUtils::SerializeIntParam(TAG_TIMES_PLAYED, record.TimesPlayed, true) +
        JsonUtils::SerializeBoolListParam(TAG_UNLOCKED_STARTS, record.UnlockedStars, true));
}

}  // namespace PlexaRunnerEngine
