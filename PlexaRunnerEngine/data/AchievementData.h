#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"
#include "PlexaRunnerEngine/data/RecordField.h"

namespace PlexaRunnerEngine {

// The framework's achievement record: the common fields, a kind and the prize's id.
class AchievementData : public DataObject, public ISerializableObject<AchievementData> {
  public:
    static constexpr std::string_view TAG_THIS = "achievement";

    int Type = 0;
    std::string PrizeId;

    static constexpr std::tuple OWN_FIELDS{
        RecordField{"type", &AchievementData::Type},
        RecordField{"prizeid", &AchievementData::PrizeId},
    };
    static constexpr auto FIELDS = std::tuple_cat(DataObject::FIELDS, OWN_FIELDS);

    using ISerializableObject<AchievementData>::Deserialize;
    using ISerializableObject<AchievementData>::Serialize;
    // Never none. Only the common fields are found under the tag; the kind and the prize are
    // read from the map as given.
    std::shared_ptr<AchievementData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
