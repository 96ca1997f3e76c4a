/*
 * Turns taps on the tab row into calls on the pager, then lights the tab that matches the result.
 * Each tap passes the guard, lets the pager open, turn or close, and only then reads IsShowed,
 * because the same tap can do any of the three.
 */
#include "game/ui/menus/UIHUDMenuButtonsController.h"

#include "game/ui/menus/UIHUDMenuButtonController.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMenuButtonsController, "Vorta.UIHUDMenuButtonsController") {
    using Vorta::UIHUDMenuButtonsController;
    type.Field("MenuController", &UIHUDMenuButtonsController::MenuController);
    type.Field("MenuButtons", &UIHUDMenuButtonsController::MenuButtons);
    type.Method("OpenStore", &UIHUDMenuButtonsController::OpenStore);
    type.Method("OpenMap", &UIHUDMenuButtonsController::OpenMap);
    type.Method("OpenTeam", &UIHUDMenuButtonsController::OpenTeam);
    // TakeTap invokes this method by name, so the two strings must stay the same or the guard
    // would not be released.
    type.Method("ReleaseControlFlag", &UIHUDMenuButtonsController::ReleaseControlFlag);
}

namespace Vorta {

void UIHUDMenuButtonsController::InitControllers(bool forceLoad) {
    for (const auto& button : MenuButtons)
        if (button) button->Init(forceLoad);
}

bool UIHUDMenuButtonsController::TakeTap() {
    if (controlFlag) return false;
    controlFlag = true;
    Invoke("ReleaseControlFlag", TAP_GUARD_TIME);
    return true;
}

void UIHUDMenuButtonsController::OpenStore() {
    // The guard is taken first, so a tap starts it even when no pager is assigned.
    if (!TakeTap() || !MenuController) return;
    MenuController->OpenStore();
    FollowPager(0);
}

void UIHUDMenuButtonsController::OpenMap() {
    if (!TakeTap() || !MenuController) return;
    MenuController->OpenMap();
    FollowPager(1);
}

void UIHUDMenuButtonsController::OpenTeam() {
    if (!TakeTap() || !MenuController) return;
    MenuController->OpenTeam();
    FollowPager(2);
}

// Must run after the pager has acted. Tapping Store while Store is shown closes the pager, so
// IsShowed is false here and every tab goes dark.
void UIHUDMenuButtonsController::FollowPager(int index) {
    auto* pager = MenuController.Get();
    if (pager && pager->IsShowed)
        SelectButton(index);
    else
        DeselectAll();
}

void UIHUDMenuButtonsController::SelectButton(int index) {
    // Clearing the row first matters: the unforced Select below would switch off a tab that was
    // still lit.
    DeselectAll();
    // The negative test comes before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(MenuButtons.size())) return;
    if (auto* button = MenuButtons[static_cast<std::size_t>(index)].Get()) button->Select(false);
}

void UIHUDMenuButtonsController::DeselectAll() {
    for (const auto& button : MenuButtons)
        if (button) button->Deselect(false);
}

}  // namespace Vorta
