/*
 * Reads one event from JSON and answers whether it is announced, running, playable and fit for the
 * running app version. The readers in the unnamed namespace share one contract: a missing key
 * succeeds and leaves the field at its default, a malformed value returns false, and that makes
 * Read give no event at all. The time checks compare the parsed times with the device clock on
 * every call, and the play count lives in the preferences under the event's id, so copies of an
 * event with the same id share it.
 */
#include "game/progression/EventItem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/flow/VortaGameManager.h"
#include "platform/core/Require.h"
#include "platform/storage/Prefs.h"
#include "platform/text/Clock.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFormat.h"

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

// The text alone cannot tell a missing key from an empty value, so the key is looked up again:
// missing keeps the default time, while a present text must parse.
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

// A JSON number as an int, a fraction rounded half to even; none outside the int range.
std::optional<int> WholeNumber(const Json& number) {
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // Unsigned comes first because the library also reports unsigned values as integers; read as
    // signed 64-bit, a huge one could turn negative and get past the range check meant for it.
    if (number.is_number_unsigned()) {
        const auto value = number.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(kHighest)) return std::nullopt;
        return static_cast<int>(value);
    }
    if (number.is_number_integer()) {
        const auto value = number.get<std::int64_t>();
        if (value < kLowest || value > kHighest) return std::nullopt;
        return static_cast<int>(value);
    }
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. Rounding precedes the range
    // check, so a fraction that rounds up past the int range is refused too.
    const double rounded = std::nearbyint(number.get<double>());
    // Written as a negated "in range" so that NaN, which fails both comparisons, is refused before
    // the cast.
    if (!(rounded >= kLowest && rounded <= kHighest)) return std::nullopt;
    return static_cast<int>(rounded);
}

// A number, or text holding a whole number.
bool ReadReplayable(const Json& event, int& field) {
    const auto found = event.find("replayable");
    if (found == event.end()) return true;
    if (found->is_number()) {
        const std::optional<int> number = WholeNumber(*found);
        if (number) field = *number;
        return number.has_value();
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
    // A numeric id becomes its JSON text, so 12 and "12" give the same key and count as a repeat.
    return id.dump();
}

bool ReadLevels(const Json& event, EventItem& item) {
    const auto found = event.find("levels");
    if (found == event.end()) return true;
    if (!found->is_array()) return false;
    for (const Json& level : *found) {
        if (!level.is_object()) return false;
        const std::string key = level.contains("id") ? LevelKey(level["id"]) : std::string();
        // A level without a usable id is skipped and does not fail the event, unlike an element
        // that is not an object or a repeated key.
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

// Two to four dotted whole numbers; a missing component is -1, below any present one.
std::optional<std::array<int, 4>> ReadVersion(std::string_view text) {
    std::array<int, 4> parts{-1, -1, -1, -1};
    size_t count = 0;
    // The bound includes text.size() so that a trailing dot yields one more, empty part and is
    // refused: "1.2." fails, while "1.2" ends with start one past the size and gives {1, 2, -1,
    // -1}.
    for (size_t start = 0; start <= text.size(); ++count) {
        const size_t dot = std::min(text.find('.', start), text.size());
        const std::string_view part = text.substr(start, dot - start);
        // The count test must come first: it stops a fifth component before parts is indexed out
        // of bounds. The digit test keeps out signs and spaces, so no parsed part can collide with
        // the -1 marker.
        if (count == parts.size() || part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const std::optional<int> number = platform::NumberFormat::TryParseInt(part);
        if (!number) return std::nullopt;
        parts[count] = *number;
        start = dot + 1;
    }
    if (count < 2) return std::nullopt;
    return parts;
}

}  // namespace

EventItem EventItem::Default() {
    EventItem item;
    item.Id = "event";
    item.AppVersion = "1.0.0";
    item.Name = "nameEvent";
    item.EventType = Vorta::EventType::Weekend;
    item.Description = "descriptionEvent";
    item.CompletedText = "completedTextEvent";
    item.RewardText = "rewardTextEvent";
    item.CollectText = "collectTextEvent";
    // The clock is read once so that all three times are equal. As the checks are strict, this
    // event is neither coming soon nor active at any moment.
    const platform::DateTime midnight = platform::Clock::Now().Date();
    item.ComingSoonTime = item.InitTime = item.EndTime = midnight;
    item.Replayable = 1;
    return item;
}

std::optional<EventItem> EventItem::Read(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    EventItem item;
    // The chain stops at the first reader that fails; the partly filled item is then dropped, so
    // callers never see half an event.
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
    // One reading of the clock serves both comparisons. At exactly InitTime the event is neither
    // active nor coming soon.
    const platform::DateTime now = platform::Clock::Now();
    return InitTime < now && now < EndTime;
}

bool EventItem::IsComingSoon() const {
    const platform::DateTime now = platform::Clock::Now();
    return ComingSoonTime < now && now < InitTime;
}

// Replayable counts the repeats after the first completion: with 1, the event is playable at 0 and
// 1 completions and no longer at 2.
bool EventItem::IsPlayable() const {
    return IsActive() && Replayable >= GetTimesPlayed();
}

int EventItem::GetTimesPlayed() const {
    return platform::Prefs::GetInt(platform::TextFormat::Format(PLAYED_EVENT_PREF, Id), 0);
}

// Adds one to the stored count, so it must run once per completion; a second call would use up a
// replay.
void EventItem::EndCurrentEvent() const {
    platform::Prefs::SetInt(platform::TextFormat::Format(PLAYED_EVENT_PREF, Id),
                            GetTimesPlayed() + 1);
}

bool EventItem::IsAppVersionValid() const {
    const auto running =
        ReadVersion(platform::Require(VortaGameManager::Instance())->GetCurrentVersion());
    const auto required = ReadVersion(AppVersion);
    // Arrays compare component by component from the left, as numbers: 1.10 ranks above 1.9, and a
    // required 1.2.0 is not met by a running 1.2, since 0 is above -1.
    return running && required && *required <= *running;
}

}  // namespace Vorta
