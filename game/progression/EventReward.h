#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Vorta {

// A checkpoint's reward: an item id and how many of it.
class EventReward {
  public:
    std::string ID;
    int Quantity = 0;

    // One object whose pair is the item id and the quantity (the last pair of several; an
    // empty object gives no id and 0); none for anything else.
    static std::optional<EventReward> Read(const nlohmann::json& value);
    // Rewards of the feed grant nothing yet: claiming one has no effect.
    void Claim() const {}
};

}  // namespace Vorta
