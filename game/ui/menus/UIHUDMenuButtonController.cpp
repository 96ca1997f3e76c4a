/*
 * Keeps one tab's lit state in step with the page shown. Page moves from the scroll control and
 * the pager's closing arrive as events, and both end in Select or Deselect. These change IsActive
 * and then fire the matching animator trigger, so a trigger normally marks a real change of state.
 */
#include "game/ui/menus/UIHUDMenuButtonController.h"

#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMenuButtonController, "Vorta.UIHUDMenuButtonController") {
    using Vorta::UIHUDMenuButtonController;
    type.Field("Scroll", &UIHUDMenuButtonController::Scroll);
    type.Field("PageIndex", &UIHUDMenuButtonController::PageIndex);
    type.Field("SelectTriggerName", &UIHUDMenuButtonController::SelectTriggerName);
    type.Field("DeselectTriggerName", &UIHUDMenuButtonController::DeselectTriggerName);
}

namespace Vorta {

void UIHUDMenuButtonController::BindEvents() {
    if (auto* scroll = Scroll.Get())
        scroll->onPageMoved.Subscribe(this, &UIHUDMenuButtonController::HandleOnPageMoved);
    UIHUDMenuController::OnMenuClosed.Subscribe(this,
                                                &UIHUDMenuButtonController::HandleOnMenuClosed);
}

void UIHUDMenuButtonController::UnBindEvents() {
    if (auto* scroll = Scroll.Get())
        scroll->onPageMoved.Unsubscribe(this, &UIHUDMenuButtonController::HandleOnPageMoved);
    UIHUDMenuController::OnMenuClosed.Unsubscribe(this,
                                                  &UIHUDMenuButtonController::HandleOnMenuClosed);
}

void UIHUDMenuButtonController::Select(bool forceSelect) {
    // A forced select leaves a lit tab alone, while an unforced one turns it off.
    if (IsActive) {
        if (!forceSelect) Deselect(false);
        return;
    }
    IsActive = true;
    SetAnimatorTrigger(SelectTriggerName);
}

void UIHUDMenuButtonController::Deselect(bool forceDeselect) {
    // Skips the trigger for a tab that is already dark; forcing sends it anyway.
    if (!IsActive && !forceDeselect) return;
    IsActive = false;
    SetAnimatorTrigger(DeselectTriggerName);
}

void UIHUDMenuButtonController::HandleOnPageMoved(platform::ScrollSnap*, int page) {
    // Forced, because the control may report the same page again. With PageIndex 1, a second
    // report of page 1 keeps the tab lit, and page 2 darkens it.
    if (page == PageIndex)
        Select(true);
    else
        Deselect(false);
}

void UIHUDMenuButtonController::HandleOnMenuClosed(UIHUDMenuController* pager) {
    // Relies on Close lowering IsShowed before it raises the event; in the other order the tab
    // would stay lit.
    if (pager && !pager->IsShowed && IsActive) Deselect(false);
}

void UIHUDMenuButtonController::SetAnimatorTrigger(const std::string& trigger) {
    auto* animator = Animator.Get();
    if (!animator) return;
    // Enabled first, since a disabled animator would not play the transition.
    animator->SetEnabled(true);
    animator->SetTrigger(trigger);
}

}  // namespace Vorta
