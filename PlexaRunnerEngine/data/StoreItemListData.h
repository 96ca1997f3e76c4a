#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"

namespace PlexaRunnerEngine {

// Store items by id, as {"storeitem":[...]}; the store keeps its catalogue in StoreData, and
// no data set holds this record.
class StoreItemListData : public ISerializableObject<StoreItemListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "stritems";
    static constexpr std::string_view TAG_THIS = "storeitem";

    RecordDictionary<StoreItemData> Items;

    // Written under the key it is read from, so that what it writes reads back.
    static constexpr std::tuple FIELDS{RecordField{TAG_THIS, &StoreItemListData::Items}};

    using ISerializableObject<StoreItemListData>::Deserialize;
    using ISerializableObject<StoreItemListData>::Serialize;
    // No record unless the map holds a non-empty array under its tag; a later item with an id
    // replaces an earlier one.
    std::shared_ptr<StoreItemListData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
