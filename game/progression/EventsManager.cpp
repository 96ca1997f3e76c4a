#include "game/progression/EventsManager.h"

#include "game/flow/VortaConfigManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Application.h"

PLATFORM_REGISTER(Vorta::EventsManager, "Vorta.EventsManager") {}

namespace Vorta {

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
}

}  // namespace Vorta
