#include "game/progression/PlayerShiftcoreData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;

std::shared_ptr<PlayerShiftcoreData> PlayerShiftcoreData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto device = std::make_shared<PlayerShiftcoreData>();
    device->Level = JsonUtils::DeserializeIntParam(TAG_LEVEL, *map, 0);
    device->Exp = JsonUtils::DeserializeFloatParam(TAG_EXP, *map, 0.f);
    return device;
}

std::string PlayerShiftcoreData::Serialize(const PlayerShiftcoreData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeIntParam(TAG_LEVEL, objectToSerialize->Level, true) +
        JsonUtils::SerializeFloatParam(TAG_EXP, objectToSerialize->Exp, false));
}

}  // namespace Vorta
