// Feeds downloaded-feed documents, edited structurally, to the events feed reader, and each
// event's times to the date-time reader. A document either reads whole, with one event per
// element and no empty or repeated level key, or not at all.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "JsonMutator.h"
#include "game/progression/EventList.h"
#include "platform/text/DateTime.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

void CheckEvent(const Vorta::EventItem& event) {
    std::set<std::string> keys;
    for (const auto& [key, level] : event.Levels) {
        Check(!key.empty() && key == level.Id);
        Check(keys.insert(key).second);
    }
}

void CheckList(const nlohmann::json& document) {
    const std::optional<Vorta::EventList> list = Vorta::EventList::Read(document);
    if (!list) return;
    const auto events = document.find("events");
    Check(list->Events.size() == (events == document.end() ? 0 : events->size()));
    for (const Vorta::EventItem& event : list->Events) CheckEvent(event);
}

// Every time text of the document's events, read as a time on its own.
void ReadTimes(const nlohmann::json& document) {
    const auto events = document.find("events");
    if (events == document.end() || !events->is_array()) return;
    for (const nlohmann::json& event : *events) {
        if (!event.is_object()) continue;
        for (const char* key : {"comingSoonTime", "initTime", "endTime"}) {
            const auto time = event.find(key);
            if (time != event.end() && time->is_string())
                platform::DateTime::TryParse(time->get<std::string>());
        }
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    return JsonMutator::Mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    platform::DateTime::TryParse(text);
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return 0;
    CheckList(document);
    ReadTimes(document);
    return 0;
}
