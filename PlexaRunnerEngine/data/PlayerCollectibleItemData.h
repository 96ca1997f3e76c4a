#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// An owned collectible item and how many of its copies are free to equip.
class PlayerCollectibleItemData : public ISerializableObject<PlayerCollectibleItemData> {
  public:
    static constexpr std::string_view TAG_THIS = "playeritemdata";

    std::string Id;
    std::string GameItemId;
    int MaxUsages = 1;
    bool IsEquipped = false;

    static constexpr std::tuple FIELDS{
        RecordField{"id", &PlayerCollectibleItemData::Id},
        RecordField{"gameid", &PlayerCollectibleItemData::GameItemId},
        RecordField{"usages", &PlayerCollectibleItemData::MaxUsages, FieldRule::Zero},
        RecordField{"equip", &PlayerCollectibleItemData::IsEquipped},
    };

    using ISerializableObject<PlayerCollectibleItemData>::Deserialize;
    using ISerializableObject<PlayerCollectibleItemData>::Serialize;
    // Never none: no map, or an empty one, gives a new entry (one free copy); otherwise the
    // fields come from the map under the tag, or the map itself, and missing usages read 0.
    std::shared_ptr<PlayerCollectibleItemData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
