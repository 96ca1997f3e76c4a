#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/BoosterData.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"

namespace PlexaRunnerEngine {

// The booster catalogue, data kind 7. Stored as {"boosters":{"boosters":[...]}}.
class BoosterListData : public ISerializableObject<BoosterListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "boosters";
    static constexpr std::string_view TAG_THIS = "boosters";

    RecordDictionary<BoosterData> Boosters;

    using ISerializableObject<BoosterListData>::Deserialize;
    using ISerializableObject<BoosterListData>::Serialize;
    // Only the stored form reads; an element that is not a map is filed under the empty id
    // with a new record's values.
    std::shared_ptr<BoosterListData> Deserialize(const nlohmann::json& objectDict) const override;
    std::string Serialize(const BoosterListData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
