#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// One item of the store catalogue.
class StoreItemData : public ISerializableObject<StoreItemData> {
  public:
    static constexpr std::string_view TAG_THIS = "storeitemdata";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_GID = "gid";
    static constexpr std::string_view TAG_PRIZE = "prize";
    static constexpr std::string_view TAG_HARD_PRIZE = "hard_prize";
    static constexpr std::string_view TAG_AMOUNT = "amount";
    static constexpr std::string_view TAG_TYPE = "type";
    static constexpr std::string_view TAG_OWNED = "owned";
    static constexpr std::string_view TAG_NAME = "name";
    static constexpr std::string_view TAG_DESCRIPTION = "description";
    static constexpr std::string_view TAG_IMAGE = "image";
    static constexpr std::string_view TAG_MODEL = "model";
    static constexpr std::string_view TAG_CONTENT = "content";

    std::string Id;
    // The booster or collectible item the store item sells.
    std::optional<std::string> GameItemId;
    // Soft coins; a negative price marks an item not for sale.
    float Price = 0.f;
    float HardPrice = 0.f;
    int Amount = 1;
    // A StoreItemType value (the game's VortaStoreItemType adds one).
    int Type = 0;
    bool Owned = false;
    std::string Name;
    // For a daily prize, the id of what it grants.
    std::string Description;
    std::string ImagePath;
    std::string ModelPath;
    // What a chest draws from and a pack grants; none when read without the key.
    std::optional<std::vector<std::string>> Content = std::vector<std::string>{};

    // Paid in hard coins: no coin price and a hard-coin one.
    bool UseHardCoins() const { return Price <= 0.f && HardPrice > 0.f; }

    using ISerializableObject<StoreItemData>::Deserialize;
    using ISerializableObject<StoreItemData>::Serialize;
    // No record for no map or an empty one; a tag holding no map reads every key as missing.
    std::shared_ptr<StoreItemData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const StoreItemData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
