#include "game/ui/hud/UIHUDGameplay.h"

#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UI_ContinueGameController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDGameplay, "Vorta.UIHUDGameplay") {
    type.Field("AlienContainer", &Vorta::UIHUDGameplay::AlienContainer);
    type.Field("PanelFade", &Vorta::UIHUDGameplay::PanelFade);
}

namespace Vorta {

platform::Event<bool> UIHUDGameplay::OnShiftcoreHidden;

void UIHUDGameplay::BindEvents() {
    UIWindowController::BindEvents();
    UI_ContinueGameController::OnContinueGame.Subscribe(this, &UIHUDGameplay::HandleContinueGame);
}

void UIHUDGameplay::UnBindEvents() {
    UI_ContinueGameController::OnContinueGame.Unsubscribe(this, &UIHUDGameplay::HandleContinueGame);
    UIWindowController::UnBindEvents();
}

void UIHUDGameplay::ActiveFade(bool active) {
    if (PanelFade) PanelFade->SetEnabled(active);
}

void UIHUDGameplay::HandleContinueGame() {
    Open(false, nullptr);
}

void UIHUDGameplay::HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) {
    if (window && window->PopUpType == static_cast<int>(VortaPopUpType::Continue))
        Close(false, nullptr);
    UIWindowController::HandleOnPopUpShowed(window);
}

}  // namespace Vorta
