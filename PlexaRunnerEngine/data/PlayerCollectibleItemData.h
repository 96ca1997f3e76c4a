#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// An owned collectible item and how many of its copies are free to equip.
class PlayerCollectibleItemData : public ISerializableObject<PlayerCollectibleItemData> {
  public:
    static constexpr std::string_view TAG_THIS = "playeritemdata";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_GAMEITEM_ID = "gameid";
    static constexpr std::string_view TAG_USAGES = "usages";
    static constexpr std::string_view TAG_EQUIPPED = "equip";
    std::string Id;
    std::string GameItemId;
    int MaxUsages = 1;
    bool IsEquipped = false;
    using ISerializableObject<PlayerCollectibleItemData>::Deserialize;
    using ISerializableObject<PlayerCollectibleItemData>::Serialize;
    // No map, or an empty one, gives a new entry (one free copy); under the tag every key missing
    // from the map reads as 0 or empty.
    std::shared_ptr<PlayerCollectibleItemData> Deserialize(
        const nlohmann::json& objectDict) const override;
    std::string Serialize(const PlayerCollectibleItemData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
