#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// A collectible item that a character can equip; its template lies under "Items/". Under the
// tag a number missing from the map reads as 0, not as a new record's value.
class ItemData : public DataObject, public ISerializableObject<ItemData> {
  public:
    static constexpr std::string_view TAG_THIS = "collectibleitem";

    int Type = 0;
    float Percentage = 0.1f;
    int Quantity = 1;
    // Copies a new inventory entry starts with.
    int MaxUsages = 1;
    // The character level the level-bound items need.
    int RequiredLevel = 1;

    static constexpr auto FIELDS = std::tuple_cat(
        DataObject::FIELDS, std::tuple{
                                RecordField{"type", &ItemData::Type},
                                RecordField{"percentage", &ItemData::Percentage, FieldRule::Zero},
                                RecordField{"quantity", &ItemData::Quantity, FieldRule::Zero},
                                RecordField{"usages", &ItemData::MaxUsages, FieldRule::Zero},
                                RecordField{"level", &ItemData::RequiredLevel, FieldRule::Zero},
                            });

    using ISerializableObject<ItemData>::Deserialize;
    using ISerializableObject<ItemData>::Serialize;
    bool Validate(const std::string& /*key*/) const override { return ValidateDataObject(); }
    // Never none for a map: no map, or an empty one, gives a new record's values; otherwise the
    // fields come from the map under the tag, or the map itself.
    std::shared_ptr<ItemData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
