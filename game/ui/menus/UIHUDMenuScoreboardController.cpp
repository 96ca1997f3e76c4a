/*
 * Refreshes four menu counters after something has been bought. BindEvents ties two static events
 * to Refresh, which calls the inherited Init with true, and InitControllers hands the flag it
 * receives on to the counters. The counters do their own reading and drawing; this class holds
 * only references to them.
 */
#include "game/ui/menus/UIHUDMenuScoreboardController.h"

#include "game/ui/hud/UICoinsController.h"
#include "game/ui/hud/UILivesController.h"
#include "game/ui/hud/UIScoreController.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIStoreItemDetailsController.h"
#include "game/ui/menus/UIUpgradeItemCompleteController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMenuScoreboardController, "Vorta.UIHUDMenuScoreboardController") {
    using Vorta::UIHUDMenuScoreboardController;
    type.Field("HighScore", &UIHUDMenuScoreboardController::HighScore);
    type.Field("Coins", &UIHUDMenuScoreboardController::Coins);
    type.Field("Lives", &UIHUDMenuScoreboardController::Lives);
    type.Field("ExpCoins", &UIHUDMenuScoreboardController::ExpCoins);
}

namespace Vorta {

void UIHUDMenuScoreboardController::InitControllers(bool forceLoad) {
    // Each reference is tested by itself, so a counter that is not set does not keep the ones
    // after it from being initialised.
    if (auto* score = HighScore.Get()) score->Init(forceLoad);
    if (auto* coins = Coins.Get()) coins->Init(forceLoad);
    if (auto* lives = Lives.Get()) lives->Init(forceLoad);
    if (auto* hardCoins = ExpCoins.Get()) hardCoins->Init(forceLoad);
}

void UIHUDMenuScoreboardController::BindEvents() {
    // The event is a static member and does not belong to this object's lifetime, so every
    // Subscribe here needs its Unsubscribe in UnBindEvents, with the same object and method.
    UIUpgradeItemCompleteController::OnUpgradePurchase.Subscribe(
        this, &UIHUDMenuScoreboardController::Refresh);
    UIStoreItemDetailsController::OnBuyFinished.Subscribe(this,
                                                          &UIHUDMenuScoreboardController::Refresh);
}

void UIHUDMenuScoreboardController::UnBindEvents() {
    UIStoreItemDetailsController::OnBuyFinished.Unsubscribe(
        this, &UIHUDMenuScoreboardController::Refresh);
    UIUpgradeItemCompleteController::OnUpgradePurchase.Unsubscribe(
        this, &UIHUDMenuScoreboardController::Refresh);
}

void UIHUDMenuScoreboardController::Refresh() {
    Init(true);
}

}  // namespace Vorta
