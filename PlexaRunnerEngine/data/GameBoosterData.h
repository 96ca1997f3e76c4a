#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/BoosterData.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// An id with a list of booster records; nothing in the game uses it.
class GameBoosterData : public ISerializableObject<GameBoosterData> {
  public:
    static constexpr std::string_view TAG_THIS = "boostersdata";
    static constexpr std::string_view TAG_ID = "id";
    static constexpr std::string_view TAG_BOOSTERS = "boosters";

    std::string Id;
    std::vector<std::shared_ptr<BoosterData>> Boosters;

    static constexpr std::tuple FIELDS{
        RecordField{TAG_ID, &GameBoosterData::Id},
        RecordField{TAG_BOOSTERS, &GameBoosterData::Boosters},
    };

    using ISerializableObject<GameBoosterData>::Deserialize;
    using ISerializableObject<GameBoosterData>::Serialize;
    // No record for no map, an empty one, or a tag that holds no map or an empty one.
    std::shared_ptr<GameBoosterData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
