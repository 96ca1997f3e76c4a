/*
 * Loads the item catalogue through ListRecordMap, which hands ReadRecord null unless the stored
 * form is present.
 */
#include "PlexaRunnerEngine/data/ItemListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ItemListData> ItemListData::Deserialize(const nlohmann::json& objectDict) const {
    return ReadRecord(JsonUtils::ListRecordMap(TAG_THIS, objectDict));
}

}  // namespace PlexaRunnerEngine
