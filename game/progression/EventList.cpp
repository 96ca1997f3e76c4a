/*
 * Builds the event list from a JSON document, keeping feed order. Reading is strict all the way
 * down: one event that does not read makes the whole list fail.
 */
#include "game/progression/EventList.h"

#include <nlohmann/json.hpp>

namespace Vorta {

EventList EventList::Default() {
    EventList list;
    list.Events.push_back(EventItem::Default());
    return list;
}

std::optional<EventList> EventList::Read(const nlohmann::json& document) {
    if (!document.is_object()) return std::nullopt;
    EventList list;
    if (const auto version = document.find("version"); version != document.end()) {
        if (!version->is_string()) return std::nullopt;
        list.Version = version->get<std::string>();
    }
    const auto events = document.find("events");
    // Without an "events" key the result is a valid list with no events, which differs from no
    // list.
    if (events == document.end()) return list;
    if (!events->is_array()) return std::nullopt;
    for (const nlohmann::json& element : *events) {
        std::optional<EventItem> event = EventItem::Read(element);
        if (!event) return std::nullopt;
        list.Events.push_back(std::move(*event));
    }
    return list;
}

}  // namespace Vorta
