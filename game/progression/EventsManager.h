#pragma once

#include <string>

#include "PlexaRunnerEngine/core/Singleton.h"

namespace Vorta {

// The remote events feed: on only when the configuration switches events on.
class EventsManager : public PlexaRunnerEngine::Singleton<EventsManager> {
    PLATFORM_TYPE(EventsManager, PlexaRunnerEngine::Singleton<EventsManager>)

    bool isInitialized = false;
    // The persistent folder followed by "/", where the feed is cached.
    std::string CurrentFilePath;

    void Awake() override;
    // Once unless forced; marks itself initialised even when events are off.
    virtual void Init(bool forceInit);
};

}  // namespace Vorta
