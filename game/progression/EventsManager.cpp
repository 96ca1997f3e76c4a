#include "game/progression/EventsManager.h"

#include <memory>

#include "PlexaRunnerEngine/core/Debug.h"
#include "game/flow/VortaConfigManager.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"
#include "platform/loop/Application.h"
#include "platform/loop/Time.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"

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
    const std::string text = platform::Resources::LoadText(EVENTS_HOST_ASSET).value_or("");
    const std::string line = text.substr(0, text.find('\n'));
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1) + EVENTS_PATH;
}

platform::Routine EventsManager::ParseJson(std::string url) {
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
    for (float elapsed = 0.f; !request->IsDone() && elapsed < ANSWER_TIME;) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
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
        VortaConfigManager::WriteFileToDisk(VortaConfigManager::EVENTS_FILE_NAME, request->Text());
        NotifyEventsLoaded();
        co_return;
    }
    if (!parsed) {
        Events = EventList{};
        NotifyEventsLoaded();
    }
    if (cached && ReadDocument(*cached)) NotifyEventsLoaded();
}

std::optional<nlohmann::json> EventsManager::ParseObject(const std::string& text, bool& parsed) {
    try {
        nlohmann::json document = nlohmann::json::parse(text);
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
    for (const EventItem& event : Events->Events)
        if (event.IsActive() || event.IsComingSoon()) CurrentEvent = event;
    return CurrentEvent;
}

void EventsManager::NotifyEventsLoaded() {
    GetCurrentEvent();
    OnEventsLoaded.Raise();
}

}  // namespace Vorta
