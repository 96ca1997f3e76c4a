#include "game/progression/ShiftcoreData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<ShiftcoreData> ShiftcoreData::Deserialize(const nlohmann::json& objectDict) const {
    auto device = DeserializeDataObject<ShiftcoreData>(objectDict);
    if (!objectDict.is_object() || objectDict.empty()) return device;
    device->Levels =
        JsonUtils::DeserializeListParam(TAG_LEVELS, objectDict, ShiftcoreLevelData(), std::nullopt);
    return device;
}

std::string ShiftcoreData::Serialize(const ShiftcoreData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        SerializeDataObject(objectToSerialize) +
        JsonUtils::SerializeListParam(TAG_LEVELS, objectToSerialize->Levels, true));
}

}  // namespace Vorta
