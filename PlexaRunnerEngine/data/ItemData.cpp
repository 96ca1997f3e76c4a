/*
 * Reads an ItemData from the non-empty map found for its tag, or returns one with defaults.
 */
#include "PlexaRunnerEngine/data/ItemData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ItemData> ItemData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict);
    return map ? ReadRecord(map) : std::make_shared<ItemData>();
}

}  // namespace PlexaRunnerEngine
