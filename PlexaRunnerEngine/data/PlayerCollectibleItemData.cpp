#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerCollectibleItemData> PlayerCollectibleItemData::Deserialize(
    const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty())
        return std::make_shared<PlayerCollectibleItemData>();
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    auto entry = std::make_shared<PlayerCollectibleItemData>();
    entry->Id = JsonUtils::DeserializeStringParam(TAG_ID, map, std::string()).value_or("");
    entry->GameItemId =
        JsonUtils::DeserializeStringParam(TAG_GAMEITEM_ID, map, std::string()).value_or("");
    entry->MaxUsages = JsonUtils::DeserializeIntParam(TAG_USAGES, map, 0);
    entry->IsEquipped = JsonUtils::DeserializeBoolParam(TAG_EQUIPPED, map, false);
    return entry;
}

std::string PlayerCollectibleItemData::Serialize(
    const PlayerCollectibleItemData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const PlayerCollectibleItemData& record = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, record.Id, true) +
        JsonUtils::SerializeStringParam(TAG_GAMEITEM_ID, record.GameItemId, true) +
        JsonUtils::SerializeIntParam(TAG_USAGES, record.MaxUsages, true) +
        JsonUtils::SerializeBoolParam(TAG_EQUIPPED, record.IsEquipped, true));
}

}  // namespace PlexaRunnerEngine
