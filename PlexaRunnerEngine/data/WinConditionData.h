#pragma once

#include <memory>
#include <string_view>

#include "PlexaRunnerEngine/data/ConditionData.h"
#include "PlexaRunnerEngine/data/ISerializableObject.h"

namespace PlexaRunnerEngine {

// A level's win condition; `Type` is a WinConditionType.
class WinConditionData : public ConditionData, public ISerializableObject<WinConditionData> {
  public:
    static constexpr std::string_view TAG_THIS = "win_cond";

    using ISerializableObject<WinConditionData>::Deserialize;
    using ISerializableObject<WinConditionData>::Serialize;
    // No record for no map, an empty one, or a tag that holds no map or an empty one.
    std::shared_ptr<WinConditionData> Deserialize(const nlohmann::json& objectDict) const override;
};

}  // namespace PlexaRunnerEngine
