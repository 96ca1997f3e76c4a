#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"

namespace Vorta {

// Local notifications: the game schedules none, so both operations do nothing.
class NotificationManager : public PlexaRunnerEngine::Singleton<NotificationManager> {
    PLATFORM_TYPE(NotificationManager, PlexaRunnerEngine::Singleton<NotificationManager>)

    virtual void Init(bool) {}
    virtual void ScheduleNotifications() {}
};

}  // namespace Vorta
