/*
 * Keeps the pause pop-up's request until the player answers: ConfigPopUp stores the two flags that
 * come with OnRestartQuit, and QuitRestart hands them on. The event is heard between BindEvents
 * and UnBindEvents, so a request raised outside that span leaves the flags as they were.
 */
#include "game/ui/hud/UIQuitWithBoosters.h"

#include "game/ui/hud/UIPauseController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIQuitWithBoosters, "Vorta.UIQuitWithBoosters") {
    using Vorta::UIQuitWithBoosters;
    type.Field("Exit", &UIQuitWithBoosters::Exit);
    type.Field("WithAnimation", &UIQuitWithBoosters::WithAnimation);
    type.Method("Back", &UIQuitWithBoosters::Back);
    type.Method("QuitRestart", &UIQuitWithBoosters::QuitRestart);
}

namespace Vorta {

void UIQuitWithBoosters::BindEvents() {
    UIPauseController::OnRestartQuit.Subscribe(this, &UIQuitWithBoosters::ConfigPopUp);
}

void UIQuitWithBoosters::UnBindEvents() {
    UIPauseController::OnRestartQuit.Unsubscribe(this, &UIQuitWithBoosters::ConfigPopUp);
}

void UIQuitWithBoosters::BackButtonPressed(bool /*thereArePopUpsInQueue*/) {
    Back();
}

void UIQuitWithBoosters::Back() {
    ClosePopUp(false);
}

void UIQuitWithBoosters::QuitRestart() {
    // Copied before closing, so the callback carries a plain value and does not depend on this
    // window when it runs.
    const bool toMenu = Exit;
    Close(!WithAnimation, [toMenu](UIWindowController*) { UIPauseController::LeaveLevel(toMenu); });
}

void UIQuitWithBoosters::ConfigPopUp(bool exit, bool withAnimation) {
    Exit = exit;
    WithAnimation = withAnimation;
}

}  // namespace Vorta
