#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "PlexaRunnerEngine/data/StoreItemData.h"

namespace PlexaRunnerEngine {

// The store catalogue, data kind 5: stored as {"storedata":{"store":[...]}}.
class StoreData : public ISerializableObject<StoreData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "storedata";
    static constexpr std::string_view TAG_THIS = "storedata";
    static constexpr std::string_view TAG_STORE = "store";

    RecordDictionary<StoreItemData> StoreItems;

    static constexpr std::tuple FIELDS{RecordField{TAG_STORE, &StoreData::StoreItems}};

    using ISerializableObject<StoreData>::Deserialize;
    using ISerializableObject<StoreData>::Serialize;
    // Unlike the other catalogues its items are read by hand: those without an id are left
    // out; a later item with an id replaces an earlier one.
    std::shared_ptr<StoreData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
