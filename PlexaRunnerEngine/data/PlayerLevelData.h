#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// The best recorded result of one level.
class PlayerLevelData : public ISerializableObject<PlayerLevelData> {
  public:
    static constexpr std::string_view TAG_THIS = "lvl_player_data";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_SCORE = "score";
    static constexpr std::string_view TAG_STARS = "stars";
    static constexpr std::string_view TAG_UNLOCKED_STARTS = "unlockedstars";
    static constexpr std::string_view TAG_TIMES_PLAYED = "times_played";
    std::string Id;
    float Score = 0.f;
    int Stars = 0;
    // One flag per win condition of the level, true where it was completed.
    std::vector<bool> UnlockedStars;
    int TimesPlayed = 0;
    using ISerializableObject<PlayerLevelData>::Deserialize;
    using ISerializableObject<PlayerLevelData>::Serialize;
    // No record for no map or an empty one, nor for a tag holding no map or an empty one.
    std::shared_ptr<PlayerLevelData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const PlayerLevelData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
