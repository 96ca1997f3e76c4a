#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerCharacterLevelData> PlayerCharacterLevelData::Deserialize(
    const nlohmann::json& objectDict) const {
    if (!objectDict.is_object() || objectDict.empty()) return nullptr;
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    auto entry = std::make_shared<PlayerCharacterLevelData>();
    entry->CharacterId = JsonUtils::DeserializeStringParam(TAG_ID, map, std::string()).value_or("");
    entry->Level = JsonUtils::DeserializeIntParam(TAG_LEVEL, map, 0);
    entry->Exp = JsonUtils::DeserializeFloatParam(TAG_EXP, map, 0.f);
    entry->Inventory = JsonUtils::DeserializeStringListParam(TAG_INVENTORY, map, std::nullopt);
    return entry;
}

std::string PlayerCharacterLevelData::Serialize(
    const PlayerCharacterLevelData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    const PlayerCharacterLevelData& record = *objectToSerialize;
    return JsonUtils::CloseRecord(
        JsonUtils::SerializeStringParam(TAG_ID, record.CharacterId, true) +
        JsonUtils::SerializeIntParam(TAG_LEVEL, record.Level, true) +
        JsonUtils::SerializeFloatParam(TAG_EXP, record.Exp, true) +
        JsonUtils::SerializeStringListParam(TAG_INVENTORY, record.Inventory, true));
}

}  // namespace PlexaRunnerEngine
