#pragma once

#include <optional>
#include <string>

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
