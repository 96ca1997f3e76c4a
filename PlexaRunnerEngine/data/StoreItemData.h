#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// One item of the store catalogue.
class StoreItemData : public ISerializableObject<StoreItemData> {
  public:
    static constexpr std::string_view TAG_THIS = "storeitemdata";

    std::string Id;
    // The booster or collectible item the store item sells.
    std::optional<std::string> GameItemId;
    // Soft coins; a negative price marks an item not for sale.
    float Price = 0.f;
    float HardPrice = 0.f;
    // A stored item without the key grants none.
    int Amount = 1;
    // A StoreItemType value (the game's VortaStoreItemType adds one).
    int Type = 0;
    bool Owned = false;
    std::string Name;
    // For a daily prize, the id of what it grants.
    std::string Description;
    std::string ImagePath;
    std::string ModelPath;
    // What a chest draws from and a pack grants.
    std::optional<std::vector<std::string>> Content = std::vector<std::string>{};
    // A price text shown instead of the coin price; a store tile keeps here the one it shows
    // for an item sold through another store.
    std::string PriceString;

    static constexpr std::tuple FIELDS{
        RecordField{"id", &StoreItemData::Id},
        RecordField{"gid", &StoreItemData::GameItemId, FieldRule::Zero},
        RecordField{"prize", &StoreItemData::Price},
        RecordField{"hard_prize", &StoreItemData::HardPrice},
        RecordField{"amount", &StoreItemData::Amount, FieldRule::Zero},
        RecordField{"type", &StoreItemData::Type},
        RecordField{"owned", &StoreItemData::Owned},
        RecordField{"name", &StoreItemData::Name},
        RecordField{"description", &StoreItemData::Description},
        RecordField{"image", &StoreItemData::ImagePath},
        RecordField{"model", &StoreItemData::ModelPath},
        RecordField{"content", &StoreItemData::Content, FieldRule::Zero},
        RecordField{"price_string", &StoreItemData::PriceString},
    };

    // Paid in hard coins: no coin price and a hard-coin one.
    bool UseHardCoins() const { return Price <= 0.f && HardPrice > 0.f; }

    using ISerializableObject<StoreItemData>::Deserialize;
    using ISerializableObject<StoreItemData>::Serialize;
    // No record for no map or an empty one; a tag holding no map reads every key as missing.
    std::shared_ptr<StoreItemData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
