#include "PlexaRunnerEngine/data/ItemListData.h"

namespace PlexaRunnerEngine {

std::shared_ptr<ItemListData> ItemListData::Deserialize(const nlohmann::json& objectDict) const {
    auto records = JsonUtils::DeserializeListRecord(TAG_THIS, objectDict, ItemData());
    if (!records) return nullptr;
    auto list = std::make_shared<ItemListData>();
    list->Items = std::move(*records);
    return list;
}

std::string ItemListData::Serialize(const ItemListData* objectToSerialize) const {
    if (!objectToSerialize) return {};
    return JsonUtils::SerializeListRecord(TAG_THIS, objectToSerialize->Items);
}

}  // namespace PlexaRunnerEngine
