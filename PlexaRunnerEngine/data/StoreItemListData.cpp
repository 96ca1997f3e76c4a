/*
 * Checks the array under the tag first, then reads from the whole map, because the record's one
 * field uses that same tag as its key.
 */
#include "PlexaRunnerEngine/data/StoreItemListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<StoreItemListData> StoreItemListData::Deserialize(
    const nlohmann::json& objectDict) const {
    const nlohmann::json* items = JsonUtils::FindValue(TAG_THIS, objectDict);
    if (!items || !items->is_array() || items->empty()) return nullptr;
    return ReadRecord(&objectDict);
}

}  // namespace PlexaRunnerEngine
