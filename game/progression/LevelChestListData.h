#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/LevelChestData.h"

namespace Vorta {

// The level-chest table, data kind 12: the chests of each level by level id. Stored as
// {"levelchests":{"levelchests":[...]}}.
class LevelChestListData : public PlexaRunnerEngine::ISerializableObject<LevelChestListData> {
  public:
    static constexpr std::string_view TAG_THIS = "levelchests";
    static constexpr std::string_view JSON_SECTION_TAG = "levelchests";

    PlexaRunnerEngine::RecordDictionary<LevelChestData> LevelChests;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{TAG_THIS, &LevelChestListData::LevelChests}};

    using ISerializableObject<LevelChestListData>::Deserialize;
    using ISerializableObject<LevelChestListData>::Serialize;
    // Only the stored form reads; none otherwise. Records are filed by level id.
    std::shared_ptr<LevelChestListData> Deserialize(
        const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
