#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlexaRunnerEngine/core/Singleton.h"
#include "game/progression/EventItem.h"
#include "game/progression/EventList.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// The remote events feed: on only when the configuration switches events on. Each load
// fetches the feed document from the host the packaged setting names, keeps the last good
// copy as "events.json" in the persistent folder and falls back on it. The feed is only ever
// read as data.
class EventsManager : public PlexaRunnerEngine::Singleton<EventsManager> {
    PLATFORM_TYPE(EventsManager, PlexaRunnerEngine::Singleton<EventsManager>)

  public:
    // One line: the content host's base address; empty means nothing is downloaded.
    static constexpr const char* EVENTS_HOST_ASSET = "Files/EventsHost";
    static constexpr const char* EVENTS_PATH = "/zeeb/games/vorta/dash-ahead/prod/events.json";
    static constexpr const char* EVENTS_FILE = "events.json";
    // Game seconds a reply may take; a later one is ignored.
    static constexpr float ANSWER_TIME = 5.f;
    // Completed event ids joined by ",", in completion order.
    static constexpr const char* EVENTS_COMPLETED_PREF = "events_completed";
    static constexpr const char* EVENTS_LAST_LEVEL_PREF = "events_last_level_completed";

    static platform::Event<> OnEventsLoaded;

    bool isInitialized = false;
    // The persistent folder followed by "/", where the feed is cached.
    std::string CurrentFilePath;
    // None until a load ends with a document.
    std::optional<EventList> Events;
    // The last event that was active or announced when the list was looked at.
    std::optional<EventItem> CurrentEvent;
    int LastLevelEventLostUser = -1;

    void Awake() override;
    // Once unless forced; marks itself initialised even when events are off.
    virtual void Init(bool forceInit);
    virtual void LoadEvents();
    // One load from `url`; an empty address asks nothing and falls back on the cache.
    virtual platform::Routine ParseJson(std::string url);
    // The last event of the list that is active or coming soon; the previous one when none is.
    virtual std::optional<EventItem> GetCurrentEvent();
    virtual void NotifyEventsLoaded();

    // The reading side works on the current event as it stands; none of it grants anything.
    // The first event of the list with that id.
    std::optional<EventItem> GetEvent(const std::string& eventId) const;
    bool HasActiveEvent() const;
    bool HasComingSoonEvent() const;
    // Level ids of the feed are level numbers as decimal text ("12").
    bool HasCheckpoint(int levelId) const;
    std::optional<EventTweakLevelData> GetTweakForLevel(int levelId) const;
    // The first checkpoint of the current event with that id; none when there is none.
    std::optional<std::vector<EventReward>> GetRewardsForCheckPoint(
        const std::string& checkPointId) const;
    // Every checkpoint's rewards of the current event, in order; empty without one.
    std::vector<EventReward> GetRewardsFoCheckpoints() const;
    // That event's checkpoints, else the current event's, else none.
    std::optional<std::vector<EventCheckpoint>> GetCheckpointsForEvent(
        const std::string& eventId) const;
    // The level after the last completed one; after the last level, the first again, with
    // `levelIndex` then equal to the number of levels. "" and -1 without a current event.
    std::string GetNextLevel(int& levelIndex) const;
    int GetLastCompletedLevelForCurrentEvent() const;
    void ResetUserProgressForCurrentEvent();
    // Completes the event when this is its last checkpoint; an unknown id does nothing.
    void ClaimRewardCheckpoint(const std::string& checkpointId);
    bool IsLastLevelOfCurrentEvent(const std::string& checkpointId) const;
    // Records the current event as completed and played once more.
    void CompleteEvent();

  private:
    // The feed's address, or empty when the setting names no host.
    static std::string FeedAddress();
    // The parsed text when it is a JSON object; none (a parse failure logged) otherwise.
    static std::optional<nlohmann::json> ParseObject(const std::string& text, bool& parsed);
    // Replaces Events only when the whole document reads.
    bool ReadDocument(const nlohmann::json& document);
    // The cached copy; notifies only when something was read.
    void UseCache(const std::optional<std::string>& cachedText,
                  const std::optional<nlohmann::json>& cached, const std::string& error);
};

}  // namespace Vorta
