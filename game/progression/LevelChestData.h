#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace Vorta {

// The chests linked to one level. A record without "chests" has no list (none), one with an empty
// array an empty list; empty ids after the first are not written.
class LevelChestData : public PlexaRunnerEngine::ISerializableObject<LevelChestData> {
  public:
    static constexpr std::string_view TAG_THIS = "levelchests";
    static constexpr std::string_view TAG_DEFAULT_ID = "default";

    std::string LevelId;
    // Chest ids; none when the record lists no "chests" at all.
    std::optional<std::vector<std::string>> Chests;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{"level_id", &LevelChestData::LevelId},
        PlexaRunnerEngine::RecordField{"chests", &LevelChestData::Chests},
    };

    using ISerializableObject<LevelChestData>::Deserialize;
    using ISerializableObject<LevelChestData>::Serialize;
    // Never none: the map as given; no map gives an empty record.
    std::shared_ptr<LevelChestData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
