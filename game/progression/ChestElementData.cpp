#include "game/progression/ChestElementData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ChestElementData> ChestElementData::Deserialize(
    const nlohmann::json& objectDict) const {
    auto element = std::make_shared<ChestElementData>();
    if (!objectDict.is_object() || objectDict.empty()) return element;
    element->ElementId = JsonUtils::DeserializeStringParam(TAG_ID, objectDict, "").value_or("");
    element->Probability = JsonUtils::DeserializeFloatParam(TAG_PROBABILITY, objectDict, 0.f);
    return element;
}

std::string ChestElementData::Serialize(const ChestElementData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, objectToSerialize->ElementId, true) +
        JsonUtils::SerializeFloatParam(TAG_PROBABILITY, objectToSerialize->Probability, true));
}

}  // namespace Vorta
