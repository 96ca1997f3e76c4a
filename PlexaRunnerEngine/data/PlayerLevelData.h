#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// The best recorded result of one level.
class PlayerLevelData : public ISerializableObject<PlayerLevelData> {
  public:
    static constexpr std::string_view TAG_THIS = "lvl_player_data";

    std::string Id;
    float Score = 0.f;
    int Stars = 0;
    // One flag per win condition of the level, true where it was completed.
    std::vector<bool> UnlockedStars;
    int TimesPlayed = 0;

    static constexpr std::tuple FIELDS{
        RecordField{"id", &PlayerLevelData::Id},
        RecordField{"score", &PlayerLevelData::Score},
        RecordField{"stars", &PlayerLevelData::Stars},
        RecordField{"times_played", &PlayerLevelData::TimesPlayed},
        RecordField{"unlockedstars", &PlayerLevelData::UnlockedStars},
    };

    using ISerializableObject<PlayerLevelData>::Deserialize;
    using ISerializableObject<PlayerLevelData>::Serialize;
    // No record for no map or an empty one, nor for a tag holding no map or an empty one.
    std::shared_ptr<PlayerLevelData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
