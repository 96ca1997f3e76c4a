#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/ItemData.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// The collectible-item catalogue, data kind 6. Stored as {"items":{"items":[...]}}.
class ItemListData : public ISerializableObject<ItemListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "items";
    static constexpr std::string_view TAG_THIS = "items";

    RecordDictionary<ItemData> Items;

    static constexpr std::tuple FIELDS{RecordField{TAG_THIS, &ItemListData::Items}};

    using ISerializableObject<ItemListData>::Deserialize;
    using ISerializableObject<ItemListData>::Serialize;
    // Only the stored form reads; an element that is not a map is filed under the empty id
    // with a new record's values.
    std::shared_ptr<ItemListData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
