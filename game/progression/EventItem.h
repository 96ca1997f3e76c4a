#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/progression/EventCheckpoint.h"
#include "game/progression/EventTweakLevelData.h"
#include "game/progression/EventType.h"
#include "platform/text/DateTime.h"

namespace Vorta {

// One time-limited event of the feed. Every key is optional; a feed event starts empty.
class EventItem {
  public:
    std::string Id;
    std::string AppVersion;
    std::string Name;
    std::string Description;
    std::string CompletedText;
    Vorta::EventType EventType = Vorta::EventType::Normal;
    std::string RewardText;
    platform::DateTime ComingSoonTime = platform::DateTime::MinValue();
    std::string CollectText;
    platform::DateTime InitTime = platform::DateTime::MinValue();
    platform::DateTime EndTime = platform::DateTime::MinValue();
    int Replayable = 0;
    // Keyed by the level number's text, in feed order.
    std::vector<std::pair<std::string, EventTweakLevelData>> Levels;
    std::vector<EventCheckpoint> Checkpoints;
    std::string MusicInGame;

    static constexpr const char* PLAYED_EVENT_PREF = "played_event_{0}";

    // The stand-in event: "event", Weekend, from app version 1.0.0, every time at today's
    // midnight, replayable once.
    static EventItem Default();
    // None when a value has the wrong type, a time or type does not read, or a level repeats.
    static std::optional<EventItem> Read(const nlohmann::json& value);

    // Strictly between its start and its end, on the device's clock.
    bool IsActive() const;
    // Announced: strictly between its announcement and its start.
    bool IsComingSoon() const;
    // Active, and not completed more often than it may be replayed.
    bool IsPlayable() const;
    // How often this event was completed (the id is only part of the preference key).
    int GetTimesPlayed() const;
    void EndCurrentEvent() const;
    // The running version is at least AppVersion, both read as two to four dotted numbers (a
    // missing one ranks below any present one). A malformed AppVersion is never valid.
    bool IsAppVersionValid() const;
};

}  // namespace Vorta
