/*
 * Extends the team panel with the hero's skin avatar and the page's turning animation. Three
 * static events, raised when the team selection or one of two upgrade windows closes, all lead to
 * HandleOnPopUpDismissed, which calls Init(true). The base class does the rest of the panel's
 * work, so its InitControllers, BindEvents and UnBindEvents are called from the overrides here.
 */
#include "game/ui/menus/UIHUDTeamSectionController.h"

#include "game/ui/menus/MenuPage.h"
#include "game/ui/menus/UIHUDTeamSelectionController.h"
#include "game/ui/menus/UIImproveAlienController.h"
#include "game/ui/menus/UIImproveShiftcoreController.h"
#include "game/ui/menus/UIKadeSkinAvatar.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDTeamSectionController, "Vorta.UIHUDTeamSectionController") {
    using Vorta::UIHUDTeamSectionController;
    type.Field("KadeAvatar", &UIHUDTeamSectionController::KadeAvatar);
    type.Field("BodyContainer", &UIHUDTeamSectionController::BodyContainer);
    type.Field("Overlay", &UIHUDTeamSectionController::Overlay);
    type.Method("SelectKade", &UIHUDTeamSectionController::SelectKade);
    type.Method("ShowKadeDetails", &UIHUDTeamSectionController::ShowKadeDetails);
}

namespace Vorta {

void UIHUDTeamSectionController::InitControllers(bool forceLoad) {
    UITeamConfigController::InitControllers(forceLoad);
    if (auto* kade = KadeAvatar.Get()) kade->Init(forceLoad);
}

void UIHUDTeamSectionController::BindEvents() {
    UITeamConfigController::BindEvents();
    // The header also brings in the base class's HandleOnPopUpDismissed, so the bare name is
    // overloaded. The typed pointer picks the version without parameters, which these events need.
    void (UIHUDTeamSectionController::*refresh)() =
        &UIHUDTeamSectionController::HandleOnPopUpDismissed;
    UIHUDTeamSelectionController::OnTeamSelectionClosed.Subscribe(this, refresh);
    UIImproveAlienController::OnImproveAlienClosed.Subscribe(this, refresh);
    UIImproveShiftcoreController::OnImproveShiftcoreClosed.Subscribe(this, refresh);
}

void UIHUDTeamSectionController::UnBindEvents() {
    void (UIHUDTeamSectionController::*refresh)() =
        &UIHUDTeamSectionController::HandleOnPopUpDismissed;
    // Undoes BindEvents in reverse order, with the base class last. The pointer must name the same
    // overload that was subscribed.
    UIImproveShiftcoreController::OnImproveShiftcoreClosed.Unsubscribe(this, refresh);
    UIImproveAlienController::OnImproveAlienClosed.Unsubscribe(this, refresh);
    UIHUDTeamSelectionController::OnTeamSelectionClosed.Unsubscribe(this, refresh);
    UITeamConfigController::UnBindEvents();
}

void UIHUDTeamSectionController::HandleOnPopUpDismissed() {
    Init(true);
}

void UIHUDTeamSectionController::AnimIn() {
    MenuPage::TurnIn(Animator.Get(), BodyContainer.Get());
}

void UIHUDTeamSectionController::AnimOut() {
    MenuPage::TurnOut(Animator.Get(), BodyContainer.Get());
}

}  // namespace Vorta
