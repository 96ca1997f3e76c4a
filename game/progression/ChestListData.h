#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "game/progression/ChestData.h"

namespace Vorta {

// The chest catalogue, data kind 11: the chests by id. Stored as {"chests":{"chests":[...]}}.
class ChestListData : public PlexaRunnerEngine::ISerializableObject<ChestListData> {
  public:
    static constexpr std::string_view TAG_THIS = "chests";
    static constexpr std::string_view JSON_SECTION_TAG = "chests";

    PlexaRunnerEngine::RecordDictionary<ChestData> Chests;

    using ISerializableObject<ChestListData>::Deserialize;
    using ISerializableObject<ChestListData>::Serialize;
    // Only the stored form reads; none otherwise.
    std::shared_ptr<ChestListData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const ChestListData* objectToSerialize) const override;
};

}  // namespace Vorta
