/*
 * Ties the coin counter to the running game's score manager for as long as the widget is enabled.
 * The event serves only as a signal to update, while GetInitialValue reads the current total from
 * the manager.
 */
#include "game/ui/hud/UIHUDCoinsController.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDCoinsController, "Vorta.UIHUDCoinsController") {}

namespace Vorta {

using PlexaRunnerEngine::ScoreManager;

void UIHUDCoinsController::OnEnable() {
    UICoinsController::OnEnable();
    ScoreManager::OnCoinsUpdated.Subscribe(this, &UIHUDCoinsController::HandleOnCoinsUpdated);
}

void UIHUDCoinsController::OnDisable() {
    // Unsubscribed before the base is disabled, the reverse of OnEnable, so no coin update reaches
    // a widget that is half shut down.
    ScoreManager::OnCoinsUpdated.Unsubscribe(this, &UIHUDCoinsController::HandleOnCoinsUpdated);
    UICoinsController::OnDisable();
}

float UIHUDCoinsController::GetInitialValue() {
    auto* game = PlexaRunnerEngine::GameManager::Instance();
    auto* score = game ? game->ScoreManager() : nullptr;
    return score ? score->Coins() : 0.f;
}

void UIHUDCoinsController::HandleOnCoinsUpdated(float /*newCoins*/) {
    UpdateValue();
}

}  // namespace Vorta
