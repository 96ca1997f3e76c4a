/*
 * Downloads the events feed, falls back on the stored copy, and answers questions about the event
 * picked from it. Init starts LoadEvents, which runs ParseJson as a routine; a document that reads
 * goes into Events, and NotifyEventsLoaded then refreshes CurrentEvent before it raises
 * OnEventsLoaded. Apart from the lookups by event id, the queries read CurrentEvent and not the
 * list, so they find nothing until an event has been picked. Progress is kept in two preferences,
 * the last completed level and the finished event ids.
 */
#include "game/progression/EventsManager.h"

#include <algorithm>
#include <memory>

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/flow/VortaConfigManager.h"
#include "game/services/HostSetting.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::EventsManager, "Vorta.EventsManager") {}

namespace Vorta {

using PlexaRunnerEngine::Debug;

platform::Event<> EventsManager::OnEventsLoaded;

void EventsManager::Awake() {
    Singleton::Awake();
    Init(false);
}

void EventsManager::Init(bool forceInit) {
    if (isInitialized && !forceInit) return;
    // Set before the configuration is looked at, so a first call without a configuration uses up
    // the unforced start as well; after that only a forced Init or a direct LoadEvents loads the
    // feed.
    isInitialized = true;
    VortaConfigManager* config = VortaConfigManager::Instance();
    if (!config || !config->AppConfig || !config->AppConfig->EventsEnabled()) return;
    CurrentFilePath = platform::Application::persistentDataPath() + "/";
    LoadEvents();
}

void EventsManager::LoadEvents() {
    StartRoutine(ParseJson(FeedAddress()));
}

std::string EventsManager::FeedAddress() {
    const std::string host = HostSetting::Read(EVENTS_HOST_ASSET);
    // An empty host stays empty instead of becoming a bare path, because ParseJson takes an empty
    // address as the sign to skip the download.
    return host.empty() ? host : host + EVENTS_PATH;
}

// The address is taken by value because the routine goes on over later frames, when a caller's
// string may be gone.
platform::Routine EventsManager::ParseJson(std::string url) {
    // The stored copy is read and parsed before the request, so every way out below can fall back
    // on it, and before a good reply overwrites the file.
    const std::optional<std::string> cachedText = platform::Files::ReadAllText(EVENTS_FILE);
    if (!cachedText) Debug::Log("[EVENTS MANAGER] No cached events feed");
    bool cachedParsed = false;
    const std::optional<nlohmann::json> cached =
        cachedText ? ParseObject(*cachedText, cachedParsed) : std::nullopt;
    if (url.empty()) {
        platform::Log::Info("[EVENTS MANAGER] No events address is set: nothing is downloaded");
        UseCache(cachedText, cached, "no events address is set");
        co_return;
    }
    std::shared_ptr<platform::HttpRequest> request = platform::Http::Get(url, ANSWER_TIME);
    // The wait adds up frame times itself, so it ends after ANSWER_TIME even if the request never
    // reports that it is done.
    for (float elapsed = 0.f; !request->IsDone() && elapsed < ANSWER_TIME;) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
    // IsDone is asked first: after a timeout the request has no final state, which is also why the
    // message below reads the error and status code only from a finished one.
    if (!request->IsDone() || request->IsNetworkError() || request->IsHttpError()) {
        UseCache(cachedText, cached,
                 request->IsDone() ? request->Error() + " " + std::to_string(request->StatusCode())
                                   : "no answer in time");
        co_return;
    }
    bool parsed = false;
    const std::optional<nlohmann::json> reply = ParseObject(request->Text(), parsed);
    // Only a feed that reads replaces the cached copy: a bad one never costs the last good one.
    if (reply && ReadDocument(*reply)) {
        // The reply's own text is written, not a re-serialised document, so the cache holds what
        // the host sent.
        VortaConfigManager::WriteFileToDisk(VortaConfigManager::EVENTS_FILE_NAME, request->Text());
        NotifyEventsLoaded();
        co_return;
    }
    // A reply that is not JSON empties the list and notifies at once; a readable cache then fills
    // it again and notifies a second time, so listeners must bear two calls in one load. A reply
    // that is JSON but has the wrong shape leaves Events alone and goes straight to the cache.
    if (!parsed) {
        Events = EventList{};
        NotifyEventsLoaded();
    }
    if (cached && ReadDocument(*cached)) NotifyEventsLoaded();
}

std::optional<nlohmann::json> EventsManager::ParseObject(const std::string& text, bool& parsed) {
    try {
        nlohmann::json document = nlohmann::json::parse(text);
        // Set before the object check, so that a text such as "[1]" gives no document but still
        // counts as parsed; callers can tell a wrong shape from broken text.
        parsed = true;
        if (document.is_object()) return document;
    } catch (const nlohmann::json::exception& error) {
        parsed = false;
        Debug::LogWarning(std::string("[EVENTS MANAGER] Exception parsing events json: ") +
                          error.what());
    }
    return std::nullopt;
}

bool EventsManager::ReadDocument(const nlohmann::json& document) {
    std::optional<EventList> list = EventList::Read(document);
    if (!list) return false;
    Events = std::move(list);
    return true;
}

void EventsManager::UseCache(const std::optional<std::string>& cachedText,
                             const std::optional<nlohmann::json>& cached,
                             const std::string& error) {
    // Three outcomes: without a stored text the listeners are still told, with Events as they
    // were; a stored text that gives no object empties the list and tells them; an object that
    // does not read as a feed changes nothing and tells nobody.
    if (!cachedText) {
        Debug::LogWarning("[EVENTS MANAGER] Fail Whale!\n" + error);
        NotifyEventsLoaded();
        return;
    }
    if (!cached) {
        Events = EventList{};
        NotifyEventsLoaded();
        return;
    }
    if (ReadDocument(*cached)) NotifyEventsLoaded();
}

std::optional<EventItem> EventsManager::GetCurrentEvent() {
    if (!Events) return CurrentEvent;
    // There is no early exit, so a later match overwrites an earlier one: with the second and
    // fourth events matching, the fourth is kept. CurrentEvent holds a copy, so it outlives a
    // replaced or emptied list.
    for (const EventItem& event : Events->Events)
        if (event.IsActive() || event.IsComingSoon()) CurrentEvent = event;
    return CurrentEvent;
}

void EventsManager::NotifyEventsLoaded() {
    // Picked before the event is raised, so that listeners already see the new CurrentEvent.
    GetCurrentEvent();
    OnEventsLoaded.Raise();
}

std::optional<EventItem> EventsManager::GetEvent(const std::string& eventId) const {
    if (!Events) return std::nullopt;
    for (const EventItem& event : Events->Events)
        if (event.Id == eventId) return event;
    return std::nullopt;
}

bool EventsManager::HasActiveEvent() const {
    // The pick may be old, since GetCurrentEvent keeps it when nothing matches; its state is
    // therefore asked again on each call.
    return CurrentEvent && CurrentEvent->IsPlayable();
}

bool EventsManager::HasComingSoonEvent() const {
    return CurrentEvent && CurrentEvent->IsComingSoon();
}

bool EventsManager::HasCheckpoint(int levelId) const {
    // The number is compared as text, so 12 finds "12" but not "012".
    return GetRewardsForCheckPoint(std::to_string(levelId)).has_value();
}

std::optional<EventTweakLevelData> EventsManager::GetTweakForLevel(int levelId) const {
    if (!CurrentEvent) return std::nullopt;
    const std::string key = std::to_string(levelId);
    for (const auto& [id, level] : CurrentEvent->Levels)
        if (id == key) return level;
    return std::nullopt;
}

std::optional<std::vector<EventReward>> EventsManager::GetRewardsForCheckPoint(
    const std::string& checkPointId) const {
    if (!CurrentEvent) return std::nullopt;
    for (const EventCheckpoint& checkpoint : CurrentEvent->Checkpoints)
        if (checkpoint.LevelID == checkPointId) return checkpoint.Rewards;
    return std::nullopt;
}

std::vector<EventReward> EventsManager::GetRewardsFoCheckpoints() const {
    std::vector<EventReward> rewards;
    if (!CurrentEvent) return rewards;
    for (const EventCheckpoint& checkpoint : CurrentEvent->Checkpoints)
        rewards.insert(rewards.end(), checkpoint.Rewards.begin(), checkpoint.Rewards.end());
    return rewards;
}

std::optional<std::vector<EventCheckpoint>> EventsManager::GetCheckpointsForEvent(
    const std::string& eventId) const {
    // An unknown id is not an error here: it falls through to the current event's checkpoints, so
    // a result does not prove that the id exists.
    if (const std::optional<EventItem> event = GetEvent(eventId)) return event->Checkpoints;
    if (CurrentEvent) return CurrentEvent->Checkpoints;
    return std::nullopt;
}

std::string EventsManager::GetNextLevel(int& levelIndex) const {
    levelIndex = -1;
    if (!CurrentEvent) return "";
    const auto& levels = CurrentEvent->Levels;
    const std::string last = std::to_string(GetLastCompletedLevelForCurrentEvent());
    // With levels "1", "2", "3": last "2" is found at position 1, giving index 2 and "3"; last "3"
    // gives index 3, past the end, and so "1" again. The stored default -1 matches none of them
    // and gives index 0 and "1". Without levels the index is 0 and the id empty.
    const auto completed = std::find_if(levels.begin(), levels.end(),
                                        [&last](const auto& level) { return level.first == last; });
    levelIndex = completed == levels.end() ? 0 : static_cast<int>(completed - levels.begin()) + 1;
    if (levels.empty()) return "";
    return levelIndex < static_cast<int>(levels.size()) ? levels[levelIndex].first
                                                        : levels.front().first;
}

int EventsManager::GetLastCompletedLevelForCurrentEvent() const {
    return platform::Prefs::GetInt(EVENTS_LAST_LEVEL_PREF, -1);
}

void EventsManager::ResetUserProgressForCurrentEvent() {
    // Only the index is wanted: GetNextLevel writes it through its reference parameter and the
    // returned id is dropped. The stored last level is not touched.
    GetNextLevel(LastLevelEventLostUser);
}

void EventsManager::ClaimRewardCheckpoint(const std::string& checkpointId) {
    const std::optional<std::vector<EventReward>> rewards = GetRewardsForCheckPoint(checkpointId);
    if (!rewards) return;
    for (const EventReward& reward : *rewards) reward.Claim();
    // Completion comes after the claims and depends on the position in the feed: only the id of
    // the last checkpoint ends the event, whether or not earlier ones were claimed.
    if (IsLastLevelOfCurrentEvent(checkpointId)) CompleteEvent();
}

bool EventsManager::IsLastLevelOfCurrentEvent(const std::string& checkpointId) const {
    return CurrentEvent && !CurrentEvent->Checkpoints.empty() &&
           CurrentEvent->Checkpoints.back().LevelID == checkpointId;
}

void EventsManager::CompleteEvent() {
    if (!CurrentEvent) return;
    const std::string completed = platform::Prefs::GetString(EVENTS_COMPLETED_PREF);
    // The comma is added only after earlier ids: "" and then "a" gives "a", and completing "b"
    // next gives "a,b". The last level goes back to -1, so GetNextLevel starts from the first
    // level again.
    platform::Prefs::SetString(EVENTS_COMPLETED_PREF,
                               completed + (completed.empty() ? "" : ",") + CurrentEvent->Id);
    platform::Prefs::SetInt(EVENTS_LAST_LEVEL_PREF, -1);
    CurrentEvent->EndCurrentEvent();
}

}  // namespace Vorta
