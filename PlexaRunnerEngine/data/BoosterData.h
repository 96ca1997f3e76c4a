#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// A consumable taken into a run; its template lies under "Boosters/".
class BoosterData : public DataObject, public ISerializableObject<BoosterData> {
  public:
    static constexpr std::string_view TAG_THIS = "booster";

    int Type = 0;
    // Carried, not read by the game.
    int Uses = 1;
    float Percentage = 0.f;
    int Quantity = 0;
    // Seconds.
    float TimeDuration = 0.f;

    static constexpr auto FIELDS = std::tuple_cat(
        DataObject::FIELDS, std::tuple{
                                RecordField{"type", &BoosterData::Type},
                                RecordField{"uses", &BoosterData::Uses, FieldRule::Zero},
                                RecordField{"quantity", &BoosterData::Quantity},
                                RecordField{"percentage", &BoosterData::Percentage},
                                RecordField{"time", &BoosterData::TimeDuration},
                            });

    using ISerializableObject<BoosterData>::Deserialize;
    // An empty text too gives a new record.
    std::shared_ptr<BoosterData> Deserialize(const std::string& serializedObject) const override {
        return Deserialize(JsonUtils::Parse(serializedObject));
    }
    using ISerializableObject<BoosterData>::Serialize;
    // Never none: no map, or an empty one, gives a new record's values; otherwise the fields
    // come from the map under the tag, or the map itself, and a missing "uses" reads 0.
    std::shared_ptr<BoosterData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
