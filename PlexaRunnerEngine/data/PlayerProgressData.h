#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/PlayerLevelData.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// A player's id and level results; only the id is read and written, and no data set holds it.
class PlayerProgressData : public ISerializableObject<PlayerProgressData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "progress_data";
    static constexpr std::string_view TAG_THIS = "player_data";
    static constexpr std::string_view TAG_ID = "id";

    std::string UserId;
    // By level id.
    RecordDictionary<PlayerLevelData> Levels;

    static constexpr std::tuple FIELDS{RecordField{TAG_ID, &PlayerProgressData::UserId}};

    using ISerializableObject<PlayerProgressData>::Deserialize;
    using ISerializableObject<PlayerProgressData>::Serialize;
    // No record for no map, an empty one, or a tag that holds no map or an empty one.
    std::shared_ptr<PlayerProgressData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
