/*
 * Builds the store catalogue from its JSON map, reading each list element as an item and filing it
 * by id.
 */
#include "PlexaRunnerEngine/data/StoreData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<StoreData> StoreData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto store = std::make_shared<StoreData>();
    const nlohmann::json* items = JsonUtils::FindValue(TAG_STORE, *map);
    // A missing list gives an empty catalogue, not null.
    if (!items || !items->is_array()) return store;
    const StoreItemData reader;
    // Ids a, b, a give two entries: a, holding the third element, then b.
    for (const auto& element : *items)
        if (auto item = reader.Deserialize(element); item && !item->Id.empty())
            store->StoreItems.Set(item->Id, item);
    return store;
}

}  // namespace PlexaRunnerEngine
