#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/BoosterData.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordDictionary.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// The booster catalogue, data kind 7. Stored as {"boosters":{"boosters":[...]}}.
class BoosterListData : public ISerializableObject<BoosterListData> {
  public:
    static constexpr std::string_view JSON_SECTION_TAG = "boosters";
    static constexpr std::string_view TAG_THIS = "boosters";

    RecordDictionary<BoosterData> Boosters;

    static constexpr std::tuple FIELDS{RecordField{TAG_THIS, &BoosterListData::Boosters}};

    using ISerializableObject<BoosterListData>::Deserialize;
    using ISerializableObject<BoosterListData>::Serialize;
    // Only the stored form reads; an element that is not a map is filed under the empty id
    // with a new record's values.
    std::shared_ptr<BoosterListData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
