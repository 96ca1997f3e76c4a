#pragma once

#include <memory>
#include <string_view>

#include "PlexaRunnerEngine/data/ConditionData.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// A level's lose condition; `Type` is a LoseConditionType.
class LoseConditionData : public ConditionData, public ISerializableObject<LoseConditionData> {
  public:
    static constexpr std::string_view TAG_THIS = "lose_cond";

    using ISerializableObject<LoseConditionData>::Deserialize;
    using ISerializableObject<LoseConditionData>::Serialize;
    // No record for no map, an empty one, or a tag that holds no map or an empty one.
    std::shared_ptr<LoseConditionData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
