#include "PlexaRunnerEngine/data/TeamData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<TeamData> TeamData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto team = std::make_shared<TeamData>();
    team->Team = JsonUtils::DeserializeStringListParam(TAG_TEAM, *map, std::nullopt);
    return team;
}

std::string TeamData::Serialize(const TeamData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringListParam(TAG_TEAM, objectToSerialize->Team, true));
}

}  // namespace PlexaRunnerEngine
