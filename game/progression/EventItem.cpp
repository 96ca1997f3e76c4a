#include "game/progression/EventItem.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/text/Clock.h"
#include "platform/text/NumberFormat.h"

namespace Vorta {

namespace {

using Json = nlohmann::json;

// False when the key is there with a value that is not text.
bool ReadText(const Json& event, const char* key, std::string& field) {
    const auto found = event.find(key);
    if (found == event.end()) return true;
    if (!found->is_string()) return false;
    field = found->get<std::string>();
    return true;
}

bool ReadTime(const Json& event, const char* key, platform::DateTime& field) {
    std::string text;
    if (!ReadText(event, key, text)) return false;
    if (!event.contains(key)) return true;
    const std::optional<platform::DateTime> time = platform::DateTime::TryParse(text);
    if (time) field = *time;
    return time.has_value();
}

bool ReadType(const Json& event, Vorta::EventType& field) {
    std::string name;
    if (!ReadText(event, "type", name)) return false;
    if (!event.contains("type")) return true;
    if (name == "Normal")
        field = Vorta::EventType::Normal;
    else if (name == "Weekend")
        field = Vorta::EventType::Weekend;
    else
        return false;
    return true;
}

// A number, or text holding a whole number.
bool ReadReplayable(const Json& event, int& field) {
    const auto found = event.find("replayable");
    if (found == event.end()) return true;
    if (found->is_number()) {
        field = found->get<int>();
        return true;
    }
    if (!found->is_string()) return false;
    const std::optional<int> number =
        platform::NumberFormat::TryParseInt(found->get<std::string>());
    if (number) field = *number;
    return number.has_value();
}

// The text of a level's id; empty when it has none.
std::string LevelKey(const Json& id) {
    if (id.is_string()) return id.get<std::string>();
    if (id.is_null()) return {};
    return id.dump();
}

bool ReadLevels(const Json& event, EventItem& item) {
    const auto found = event.find("levels");
    if (found == event.end()) return true;
    if (!found->is_array()) return false;
    for (const Json& level : *found) {
        if (!level.is_object()) return false;
        const std::string key = level.contains("id") ? LevelKey(level["id"]) : std::string();
        if (key.empty()) continue;
        const bool repeated = std::any_of(item.Levels.begin(), item.Levels.end(),
                                          [&key](const auto& entry) { return entry.first == key; });
        if (repeated) return false;
        item.Levels.emplace_back(key, EventTweakLevelData{key});
    }
    return true;
}

bool ReadCheckpoints(const Json& event, EventItem& item) {
    const auto found = event.find("checkpoints");
    if (found == event.end()) return true;
    if (!found->is_array()) return false;
    for (const Json& element : *found) {
        std::optional<EventCheckpoint> checkpoint = EventCheckpoint::Read(element);
        if (!checkpoint) return false;
        item.Checkpoints.push_back(std::move(*checkpoint));
    }
    return true;
}

}  // namespace

std::optional<EventItem> EventItem::Read(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    EventItem item;
    const bool read =
        ReadText(value, "id", item.Id) && ReadText(value, "app_version", item.AppVersion) &&
        ReadText(value, "desc", item.Description) &&
        ReadText(value, "completedText", item.CompletedText) && ReadType(value, item.EventType) &&
        ReadText(value, "rewardText", item.RewardText) &&
        ReadTime(value, "comingSoonTime", item.ComingSoonTime) &&
        ReadText(value, "collectText", item.CollectText) &&
        ReadTime(value, "initTime", item.InitTime) && ReadTime(value, "endTime", item.EndTime) &&
        ReadReplayable(value, item.Replayable) && ReadLevels(value, item) &&
        ReadCheckpoints(value, item) && ReadText(value, "music_ingame_path", item.MusicInGame);
    if (!read) return std::nullopt;
    return item;
}

bool EventItem::IsActive() const {
    const platform::DateTime now = platform::Clock::Now();
    return InitTime < now && now < EndTime;
}

bool EventItem::IsComingSoon() const {
    const platform::DateTime now = platform::Clock::Now();
    return ComingSoonTime < now && now < InitTime;
}

}  // namespace Vorta
