#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/EventReward.h"

namespace Vorta {

// A level of an event that pays rewards; its id is the level number as decimal text.
class EventCheckpoint {
  public:
    std::string LevelID;
    std::vector<EventReward> Rewards;

    // Needs a text "id" and a "reward" list (null for none); none otherwise.
    static std::optional<EventCheckpoint> Read(const nlohmann::json& value);
};

}  // namespace Vorta
