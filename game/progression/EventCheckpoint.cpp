/*
 * Turns one JSON checkpoint into a level id with its rewards, all or nothing: a single reward that
 * does not read drops the whole checkpoint.
 */
#include "game/progression/EventCheckpoint.h"

#include <nlohmann/json.hpp>

namespace Vorta {

std::optional<EventCheckpoint> EventCheckpoint::Read(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    const auto id = value.find("id");
    const auto rewards = value.find("reward");
    if (id == value.end() || !id->is_string() || rewards == value.end()) return std::nullopt;
    EventCheckpoint checkpoint;
    checkpoint.LevelID = id->get<std::string>();
    // Null gives a checkpoint without rewards, while a missing key was already refused above.
    if (rewards->is_null()) return checkpoint;
    if (!rewards->is_array()) return std::nullopt;
    for (const auto& element : *rewards) {
        std::optional<EventReward> reward = EventReward::Read(element);
        if (!reward) return std::nullopt;
        checkpoint.Rewards.push_back(std::move(*reward));
    }
    return checkpoint;
}

}  // namespace Vorta
