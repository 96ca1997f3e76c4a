#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// A consumable taken into a run; its template lies under "Boosters/".
class BoosterData : public DataObject, public ISerializableObject<BoosterData> {
  public:
    static constexpr std::string_view TAG_THIS = "booster";
    static constexpr std::string_view TAG_TYPE = "type";
    static constexpr std::string_view TAG_USES = "uses";
    static constexpr std::string_view TAG_PERCENTAGE = "percentage";
    static constexpr std::string_view TAG_QUANTITY = "quantity";
    static constexpr std::string_view TAG_TIME = "time";

    int Type = 0;
    // Carried, not read by the game.
    int Uses = 1;
    float Percentage = 0.f;
    int Quantity = 0;
    // Seconds.
    float TimeDuration = 0.f;

    std::string_view GetThisObjectTag() const override { return TAG_THIS; }

    using ISerializableObject<BoosterData>::Deserialize;
    // An empty text too gives a new record.
    std::shared_ptr<BoosterData> Deserialize(const std::string& serializedObject) const override {
        return Deserialize(JsonUtils::Parse(serializedObject));
    }
    using ISerializableObject<BoosterData>::Serialize;
    // Never none for a map: no map, or an empty one, gives a new record's values; under the
    // tag every key missing from the map reads as 0.
    std::shared_ptr<BoosterData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const BoosterData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
