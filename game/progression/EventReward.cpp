/*
 * Turns one JSON object into an item id and a quantity, and gives up at the first quantity that is
 * not an integer.
 */
#include "game/progression/EventReward.h"

#include <nlohmann/json.hpp>

namespace Vorta {

std::optional<EventReward> EventReward::Read(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    EventReward reward;
    // The library's default object type walks its keys in sorted order, so {"b": 1, "a": 2} ends
    // on "b" with 1, whatever the order in the text.
    for (const auto& [id, quantity] : value.items()) {
        if (!quantity.is_number_integer()) return std::nullopt;
        reward.ID = id;
        reward.Quantity = quantity.get<int>();
    }
    return reward;
}

}  // namespace Vorta
