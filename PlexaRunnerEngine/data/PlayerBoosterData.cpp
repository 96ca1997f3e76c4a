#include "PlexaRunnerEngine/data/PlayerBoosterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerBoosterData> PlayerBoosterData::Deserialize(
    const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return nullptr;
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    auto entry = std::make_shared<PlayerBoosterData>();
    entry->Id = JsonUtils::DeserializeStringParam(TAG_ID, map, std::string()).value_or("");
    entry->Amount = JsonUtils::DeserializeIntParam(TAG_AMOUNT, map, 0);
    return entry;
}

std::string PlayerBoosterData::Serialize(const PlayerBoosterData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const PlayerBoosterData& record = *objectToSerialize;
    return JsonUtils::CloseRecord(JsonUtils::SerializeStringParam(TAG_ID, record.Id, true) +
                                  JsonUtils::SerializeIntParam(TAG_AMOUNT, record.Amount, true));
}

}  // namespace PlexaRunnerEngine
