#include "game/progression/ChestData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ChestData> ChestData::Deserialize(const nlohmann::json& objectDict) const {
    auto chest = DeserializeDataObject<ChestData>(objectDict);
    if (!objectDict.is_object() || objectDict.empty()) return chest;
    chest->ChestCategory = JsonUtils::DeserializeIntParam(TAG_CATEGORY, objectDict, 0);
    chest->ChestElements =
        JsonUtils::DeserializeListParam(TAG_ELEMENTS, objectDict, ChestElementData(), std::nullopt);
    return chest;
}

std::string ChestData::Serialize(const ChestData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        SerializeDataObject(objectToSerialize) +
        JsonUtils::SerializeIntParam(TAG_CATEGORY, objectToSerialize->ChestCategory, true) +
        JsonUtils::SerializeListParam(TAG_ELEMENTS, objectToSerialize->ChestElements, true));
}

}  // namespace Vorta
