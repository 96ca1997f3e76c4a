/*
 * Reads an inventory entry, replacing a null map with a default record so that callers get an
 * entry either way.
 */
#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<PlayerCollectibleItemData> PlayerCollectibleItemData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict);
    return map ? ReadRecord(map) : std::make_shared<PlayerCollectibleItemData>();
}

}  // namespace PlexaRunnerEngine
