#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/EventItem.h"

namespace Vorta {

// The events feed document: its version and its events in feed order.
class EventList {
  public:
    std::string Version = "0";
    std::vector<EventItem> Events;

    // Version "0" with the one stand-in event.
    static EventList Default();
    // The whole document or nothing: none when any value has the wrong type.
    static std::optional<EventList> Read(const nlohmann::json& document);
};

}  // namespace Vorta
