/*
 * Creates the analytics controllers once and passes each event to those that are enabled. Awake
 * leads to Init, which fills the map in LoadData and then initialises every entry in
 * LoadControllers; that order is required. The named Track methods all go through TrackNamedEvent
 * to TrackEvent.
 */
#include "game/publisher/VortaAnalyticsManager.h"

#include "game/publisher/VortaMarketingCloudController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaAnalyticsManager, "Vorta.VortaAnalyticsManager") {}

namespace Vorta {

void VortaAnalyticsManager::Awake() {
    // This override replaces the base Awake, so the base has to be called explicitly.
    Singleton::Awake();
    Init();
}

void VortaAnalyticsManager::Init() {
    if (isInitialized) return;
    isInitialized = true;
    LoadData();
    LoadControllers();
}

void VortaAnalyticsManager::LoadData() {
    // Replaces any map already held and destroys its controllers, so pointers handed out by
    // GetController do not survive a second call.
    controllers.emplace();
    (*controllers)[VortaAnalyticControllerType::MarketingCloud] =
        std::make_unique<VortaMarketingCloudController>();
}

void VortaAnalyticsManager::LoadControllers() {
    // Dereferences the optional without a check: LoadData must have run. Initialising a controller
    // does not enable it.
    for (auto& [type, controller] : *controllers) controller->Init();
}

VortaAnalyticController* VortaAnalyticsManager::GetController(
    VortaAnalyticControllerType controllerType) {
    if (!controllers) return nullptr;
    auto found = controllers->find(controllerType);
    // The map keeps ownership; callers get a plain pointer, or null for a type without a
    // controller.
    return found != controllers->end() ? found->second.get() : nullptr;
}

void VortaAnalyticsManager::TrackEvent(const std::string& eventName,
                                       const std::vector<std::string>& eventParameters) {
    if (!controllers) return;
    for (auto& [type, controller] : *controllers)
        if (controller->IsEnabled) controller->TrackEvent(eventName, eventParameters);
}

void VortaAnalyticsManager::TrackStartLevel(const std::vector<VortaAnalyticControllerType>&) {
    TrackNamedEvent("start_level");
}
void VortaAnalyticsManager::TrackCompleteLevel() {
    TrackNamedEvent("complete_level");
}
void VortaAnalyticsManager::TrackFailLevel() {
    TrackNamedEvent("fail_level");
}
void VortaAnalyticsManager::TrackScore() {
    TrackNamedEvent("score");
}
void VortaAnalyticsManager::TrackAchievement() {
    TrackNamedEvent("achievement");
}

void VortaAnalyticsManager::TrackNamedEvent(const std::string& eventName) {
    // The marketing controller skips a pair with an empty key, so these two entries give it an
    // empty context.
    TrackEvent(eventName, {"", ""});
}

}  // namespace Vorta
