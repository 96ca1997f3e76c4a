#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// How many of one booster the player holds.
class PlayerBoosterData : public ISerializableObject<PlayerBoosterData> {
  public:
    static constexpr std::string_view TAG_THIS = "pbooster";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_AMOUNT = "amount";
    std::string Id;
    int Amount = 0;
    using ISerializableObject<PlayerBoosterData>::Deserialize;
    using ISerializableObject<PlayerBoosterData>::Serialize;
    // No record for no map or an empty one; a tag holding no map reads every key as missing.
    std::shared_ptr<PlayerBoosterData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const PlayerBoosterData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
