#include "PlexaRunnerEngine/data/ItemData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ItemData> ItemData::Deserialize(const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return std::make_shared<ItemData>();
    auto record = DeserializeDataObject<ItemData>(objectDict);
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    record->Type = JsonUtils::DeserializeIntParam(TAG_TYPE, map, 0);
    record->Percentage = JsonUtils::DeserializeFloatParam(TAG_PERCENTAGE, map, 0.f);
    record->Quantity = JsonUtils::DeserializeIntParam(TAG_QUANTITY, map, 0);
    record->MaxUsages = JsonUtils::DeserializeIntParam(TAG_USAGES, map, 0);
    record->RequiredLevel = JsonUtils::DeserializeIntParam(TAG_LEVEL, map, 0);
    return record;
}

std::string ItemData::Serialize(const ItemData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const ItemData& record = *objectToSerialize;
    return JsonUtils::CloseRecord(
        SerializeDataObject(objectToSerialize) +
        JsonUtils::SerializeIntParam(TAG_TYPE, record.Type, true) +
        JsonUtils::SerializeFloatParam(TAG_PERCENTAGE, record.Percentage, true) +
        JsonUtils::SerializeIntParam(TAG_QUANTITY, record.Quantity, true) +
        JsonUtils::SerializeIntParam(TAG_USAGES, record.MaxUsages, true) +
        JsonUtils::SerializeIntParam(TAG_LEVEL, record.RequiredLevel, true));
}

}  // namespace PlexaRunnerEngine
