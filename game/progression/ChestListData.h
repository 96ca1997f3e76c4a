#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"
#include "game/progression/ChestData.h"

namespace Vorta {

// The chest catalogue, data kind 11: the chests by id. Stored as {"chests":{"chests":[...]}}.
class ChestListData : public PlexaRunnerEngine::ISerializableObject<ChestListData> {
  public:
    static constexpr std::string_view TAG_THIS = "chests";
    static constexpr std::string_view JSON_SECTION_TAG = "chests";

    PlexaRunnerEngine::RecordDictionary<ChestData> Chests;

    static constexpr std::tuple FIELDS{
        PlexaRunnerEngine::RecordField{TAG_THIS, &ChestListData::Chests}};

    using ISerializableObject<ChestListData>::Deserialize;
    using ISerializableObject<ChestListData>::Serialize;
    // Only the stored form reads; none otherwise.
    std::shared_ptr<ChestListData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace Vorta
