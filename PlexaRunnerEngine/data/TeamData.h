#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// A team: character ids in order.
class TeamData : public ISerializableObject<TeamData> {
  public:
    static constexpr std::string_view TAG_THIS = "teamdata";

    // Empty on creation; none when read from a map without "team".
    std::optional<std::vector<std::string>> Team = std::vector<std::string>{};

    static constexpr std::tuple FIELDS{RecordField{"team", &TeamData::Team, FieldRule::Zero}};

    using ISerializableObject<TeamData>::Deserialize;
    using ISerializableObject<TeamData>::Serialize;
    // No record for no map, an empty one, or a tag that holds no map or an empty one.
    std::shared_ptr<TeamData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
