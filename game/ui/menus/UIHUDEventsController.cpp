/*
 * Switches the events banner and its two decorations to match the events manager. Start subscribes
 * Init to the feed's load event and also runs it at once, so the banner reflects what is known now
 * and is corrected when a feed arrives. Hide switches off the parent alone.
 */
#include "game/ui/menus/UIHUDEventsController.h"

#include "game/flow/VortaConfigManager.h"
#include "game/progression/EventsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDEventsController, "Vorta.UIHUDEventsController") {
    using Vorta::UIHUDEventsController;
    type.Field("ParentEvent", &UIHUDEventsController::ParentEvent);
    type.Field("ComingSoonEventGO", &UIHUDEventsController::ComingSoonEventGO);
    type.Field("EndEventGO", &UIHUDEventsController::EndEventGO);
    type.Method("Hide", &UIHUDEventsController::Hide);
}

namespace Vorta {

void UIHUDEventsController::Start() {
    EventsManager::OnEventsLoaded.Subscribe(this, &UIHUDEventsController::Init);
    Init();
}

void UIHUDEventsController::Init() {
    VortaConfigManager* config = VortaConfigManager::Instance();
    if (!config || !config->AppConfig || !config->AppConfig->EventsEnabled()) return;
    EventsManager* events = EventsManager::Instance();
    const bool active = events && events->HasActiveEvent();
    // An active event takes precedence: if both kinds exist, comingSoon is false and only the
    // EndEventGO decoration is shown.
    const bool comingSoon = !active && events && events->HasComingSoonEvent();
    if (auto* banner = ParentEvent.Get()) banner->SetActive(active || comingSoon);
    // The parent is already hidden at this point, so the decorations can keep their states.
    if (!active && !comingSoon) return;
    if (auto* decoration = ComingSoonEventGO.Get()) decoration->SetActive(comingSoon);
    if (auto* decoration = EndEventGO.Get()) decoration->SetActive(active);
}

void UIHUDEventsController::Hide() {
    if (auto* banner = ParentEvent.Get()) banner->SetActive(false);
}

}  // namespace Vorta
