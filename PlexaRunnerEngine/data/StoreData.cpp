#include "PlexaRunnerEngine/data/StoreData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<StoreData> StoreData::Deserialize(const nlohmann::json& objectDict) const {
    const nlohmann::json* map = JsonUtils::PlainRecordMap(TAG_THIS, objectDict);
    if (!map) return nullptr;
    auto store = std::make_shared<StoreData>();
    const nlohmann::json* items = JsonUtils::FindValue(TAG_STORE, *map);
    if (!items || !items->is_array()) return store;
    for (const auto& element : *items) {
        if (!element.is_object()) continue;
        auto item = StoreItemData().Deserialize(element);
        if (item && !item->Id.empty()) store->StoreItems.Set(item->Id, item);
    }
    return store;
}

std::string StoreData::Serialize(const StoreData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeListRecord(TAG_STORE, objectToSerialize->StoreItems);
}

}  // namespace PlexaRunnerEngine
