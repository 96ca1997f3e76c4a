#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// A collectible item that a character can equip; its template lies under "Items/".
class ItemData : public DataObject, public ISerializableObject<ItemData> {
  public:
    static constexpr std::string_view TAG_THIS = "collectibleitem";
    static constexpr std::string_view TAG_TYPE = "type";
    static constexpr std::string_view TAG_PERCENTAGE = "percentage";
    static constexpr std::string_view TAG_QUANTITY = "quantity";
    static constexpr std::string_view TAG_USAGES = "usages";
    static constexpr std::string_view TAG_LEVEL = "level";

    int Type = 0;
    float Percentage = 0.1f;
    int Quantity = 1;
    // Copies a new inventory entry starts with.
    int MaxUsages = 1;
    // The character level the level-bound items need.
    int RequiredLevel = 1;

    std::string_view GetThisObjectTag() const override { return TAG_THIS; }

    using ISerializableObject<ItemData>::Deserialize;
    using ISerializableObject<ItemData>::Serialize;
    bool Validate(const std::string& /*key*/) const override { return ValidateDataObject(); }
    // Never none for a map: no map, or an empty one, gives a new record's values; under the
    // tag every key missing from the map reads as 0.
    std::shared_ptr<ItemData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const ItemData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
