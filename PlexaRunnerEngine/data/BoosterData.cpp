#include "PlexaRunnerEngine/data/BoosterData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<BoosterData> BoosterData::Deserialize(const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return std::make_shared<BoosterData>();
    auto record = DeserializeDataObject<BoosterData>(objectDict);
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    record->Type = JsonUtils::DeserializeIntParam(TAG_TYPE, map, 0);
    record->Uses = JsonUtils::DeserializeIntParam(TAG_USES, map, 0);
    record->Percentage = JsonUtils::DeserializeFloatParam(TAG_PERCENTAGE, map, 0.f);
    record->Quantity = JsonUtils::DeserializeIntParam(TAG_QUANTITY, map, 0);
    record->TimeDuration = JsonUtils::DeserializeFloatParam(TAG_TIME, map, 0.f);
    return record;
}

std::string BoosterData::Serialize(const BoosterData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const BoosterData& record = *objectToSerialize;
    return JsonUtils::CloseRecord(
        SerializeDataObject(objectToSerialize) +
        JsonUtils::SerializeIntParam(TAG_TYPE, record.Type, true) +
        JsonUtils::SerializeIntParam(TAG_USES, record.Uses, true) +
        JsonUtils::SerializeIntParam(TAG_QUANTITY, record.Quantity, true) +
        JsonUtils::SerializeFloatParam(TAG_PERCENTAGE, record.Percentage, true) +
        JsonUtils::SerializeFloatParam(TAG_TIME, record.TimeDuration, true));
}

}  // namespace PlexaRunnerEngine
