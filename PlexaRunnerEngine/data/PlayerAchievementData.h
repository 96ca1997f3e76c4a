#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// An achievement won, with the local date and time it was recorded.
class PlayerAchievementData : public ISerializableObject<PlayerAchievementData> {
  public:
    static constexpr std::string_view TAG_THIS = "player_achievement";

    std::string Id;
    std::string AchievedDate;

    static constexpr std::tuple FIELDS{
        RecordField{"id", &PlayerAchievementData::Id},
        RecordField{"date", &PlayerAchievementData::AchievedDate},
    };

    using ISerializableObject<PlayerAchievementData>::Deserialize;
    using ISerializableObject<PlayerAchievementData>::Serialize;
    // Always a record, from the map under the tag or the map itself; what is missing reads as
    // empty.
    std::shared_ptr<PlayerAchievementData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
