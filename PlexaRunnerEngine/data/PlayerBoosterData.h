#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// How many of one booster the player holds.
class PlayerBoosterData : public ISerializableObject<PlayerBoosterData> {
  public:
    static constexpr std::string_view TAG_THIS = "pbooster";

    std::string Id;
    int Amount = 0;

    static constexpr std::tuple FIELDS{
        RecordField{"id", &PlayerBoosterData::Id},
        RecordField{"amount", &PlayerBoosterData::Amount},
    };

    using ISerializableObject<PlayerBoosterData>::Deserialize;
    using ISerializableObject<PlayerBoosterData>::Serialize;
    // No record for no map or an empty one; a tag holding no map reads every key as missing.
    std::shared_ptr<PlayerBoosterData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
