/*
 * Looks up the non-empty map under the item's tag and reads the record from it.
 */
#include "PlexaRunnerEngine/data/StoreItemData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<StoreItemData> StoreItemData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::NonEmptyMapUnderTag(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
