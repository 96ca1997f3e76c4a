/*
 * Reads and writes the player record as JSON, using two field tables to read and their joined
 * table to write.
 */
#include "game/flow/VortaPlayerData.h"

namespace Vorta {

using PlexaRunnerEngine::FieldTable;
using PlexaRunnerEngine::JsonUtils;
using PlexaRunnerEngine::PlayerData;

std::shared_ptr<PlayerData> VortaPlayerData::Deserialize(const nlohmann::json& objectDict) const {
    if (!objectDict.is_object()) return nullptr;
    auto player = std::make_shared<VortaPlayerData>();
    if (const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict)) {
        FieldTable::Read(PlayerData::FIELDS, *this, *player, *map);
        WarnOfUnreadableBalances(*map);
    }
    // Read outside the check above, so the device's progress does not depend on the framework's
    // map.
    FieldTable::Read(OWN_FIELDS, *this, *player, JsonUtils::MapUnderTag(TAG_THIS, objectDict));
    return player;
}

std::string VortaPlayerData::Serialize(const PlayerData* objectToSerialize) const {
    // Null and a plain framework record both fail the cast and go to the base writer.
    const auto* player = dynamic_cast<const VortaPlayerData*>(objectToSerialize);
    if (!player) return PlayerData::Serialize(objectToSerialize);
    return FieldTable::Write(FIELDS, *player);
}

}  // namespace Vorta
