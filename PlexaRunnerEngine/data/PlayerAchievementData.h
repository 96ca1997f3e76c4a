#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// An achievement won, with the local date and time it was recorded.
class PlayerAchievementData : public ISerializableObject<PlayerAchievementData> {
  public:
    static constexpr std::string_view TAG_THIS = "player_achievement";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_DATE = "date";
    std::string Id;
    std::string AchievedDate;
    using ISerializableObject<PlayerAchievementData>::Deserialize;
    using ISerializableObject<PlayerAchievementData>::Serialize;
    // Always a record; what is missing reads as empty.
    std::shared_ptr<PlayerAchievementData> Deserialize(
        const nlohmann::json& objectDict) const override;
    std::string Serialize(const PlayerAchievementData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
