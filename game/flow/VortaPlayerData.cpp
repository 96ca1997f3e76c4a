#include "game/flow/VortaPlayerData.h"

namespace Vorta {

using PlexaRunnerEngine::JsonUtils;
using PlexaRunnerEngine::PlayerData;

std::shared_ptr<PlayerData> VortaPlayerData::Deserialize(const nlohmann::json& objectDict) const {
    if (!objectDict.is_object()) return nullptr;
    auto player = std::make_shared<VortaPlayerData>();
    if (auto framework = PlayerData::Deserialize(objectDict)) player->CopyPlayerFields(*framework);
    const nlohmann::json& map = JsonUtils::MapUnderTag(TAG_THIS, objectDict);
    player->Shiftcore = JsonUtils::DeserializeSerializableParam<PlayerShiftcoreData>(
        TAG_SHIFTCORE, map, nullptr, nullptr);
    return player;
}

std::string VortaPlayerData::Serialize(const PlayerData* objectToSerialize) const {
    const auto* player = dynamic_cast<const VortaPlayerData*>(objectToSerialize);
    if (!player) return PlayerData::Serialize(objectToSerialize);
    return JsonUtils::CloseRecord(
        SerializePlayerFields(*player) +
        JsonUtils::SerializeSerializableParam(TAG_SHIFTCORE, player->Shiftcore, false));
}

}  // namespace Vorta
