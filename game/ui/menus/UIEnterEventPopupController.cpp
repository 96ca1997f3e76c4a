/*
 * Shows one of two text and button pairs, enter or update, depending on whether the current event
 * accepts the running app version. The choice is made at each forced Init, and IsActive stays true
 * from there until ClosePopUp.
 */
#include "game/ui/menus/UIEnterEventPopupController.h"

#include "game/progression/EventsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIEnterEventPopupController, "Vorta.UIEnterEventPopupController") {
    using Vorta::UIEnterEventPopupController;
    type.Field("UpdateText", &UIEnterEventPopupController::UpdateText);
    type.Field("EnterText", &UIEnterEventPopupController::EnterText);
    type.Field("ButtonUpdate", &UIEnterEventPopupController::ButtonUpdate);
    type.Field("ButtonEnter", &UIEnterEventPopupController::ButtonEnter);
    type.Method("ClosePopUp", &UIEnterEventPopupController::ClosePopUp);
    type.Method("EnterEvent", &UIEnterEventPopupController::EnterEvent);
}

namespace Vorta {

void UIEnterEventPopupController::Init(bool forceLoad) {
    // An unforced call stops here, before the base Init, and leaves the flags and objects as they
    // were.
    if (!forceLoad) return;
    IsActive = true;
    EventsManager* events = EventsManager::Instance();
    // The chain stops at a missing manager or event and yields false, which leads to the update
    // pair.
    isAppVersionValid = events && events->CurrentEvent && events->CurrentEvent->IsAppVersionValid();
    if (auto* text = UpdateText.Get()) text->gameObject()->SetActive(!isAppVersionValid);
    if (auto* button = ButtonUpdate.Get()) button->SetActive(!isAppVersionValid);
    if (auto* text = EnterText.Get()) text->gameObject()->SetActive(isAppVersionValid);
    if (auto* button = ButtonEnter.Get()) button->SetActive(isAppVersionValid);
    UIWindowController::Init(true);
}

void UIEnterEventPopupController::ClosePopUp(bool clearQueue) {
    IsActive = false;
    UIWindowController::ClosePopUp(clearQueue);
}

void UIEnterEventPopupController::EnterEvent() {}

}  // namespace Vorta
