#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "PlexaRunnerEngine/data/DataObject.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// The framework's achievement record: the common fields, a kind and the prize's id.
class AchievementData : public DataObject, public ISerializableObject<AchievementData> {
  public:
    static constexpr std::string_view TAG_THIS = "achievement";
    static constexpr std::string_view TAG_TYPE = "type";
    static constexpr std::string_view TAG_PRIZE_ID = "prizeid";

    int Type = 0;
    std::string PrizeId;

    std::string_view GetThisObjectTag() const override { return TAG_THIS; }

    using ISerializableObject<AchievementData>::Deserialize;
    using ISerializableObject<AchievementData>::Serialize;
    // Never none. Only the common fields are found under the tag; the kind and the prize are
    // read from the map as given.
    std::shared_ptr<AchievementData> Deserialize(const nlohmann::json& objectDict) const override;
    // Empty text for no record.
    std::string Serialize(const AchievementData* objectToSerialize) const override;
};

}  // namespace PlexaRunnerEngine
