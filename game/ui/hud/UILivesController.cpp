/*
 * Shows the lives held in the player's record. The value is read afresh from the record on each
 * enable and on each of the two events, so nothing has to be passed along with them. Init only
 * primes CurrentValue; the text itself is written by UpdateValue.
 */
#include "game/ui/hud/UILivesController.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/ui/menus/UIStoreItemDetailsController.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/NumberFormat.h"

PLATFORM_REGISTER(Vorta::UILivesController, "Vorta.UILivesController") {
    type.Field("LivesText", &Vorta::UILivesController::LivesText);
}

namespace Vorta {

void UILivesController::Init(bool forceLoad) {
    CurrentValue = GetInitialValue();
    UIBaseController::Init(forceLoad);
}

void UILivesController::OnEnable() {
    UIBaseController::OnEnable();
    UpdateValue();
}

void UILivesController::BindEvents() {
    VortaMenuGameMode::OnLivesRestored.Subscribe(this, &UILivesController::UpdateValue);
    UIStoreItemDetailsController::OnBuyFinished.Subscribe(this, &UILivesController::UpdateValue);
}

void UILivesController::UnBindEvents() {
    // Has to name the same events and method as BindEvents, or a subscription would outlive the
    // binding.
    VortaMenuGameMode::OnLivesRestored.Unsubscribe(this, &UILivesController::UpdateValue);
    UIStoreItemDetailsController::OnBuyFinished.Unsubscribe(this, &UILivesController::UpdateValue);
}

void UILivesController::UpdateValue() {
    const float value = CheckCurrentValue();
    if (!LivesText) return;
    // Reached only with a text set; without one CurrentValue keeps what Init read.
    CurrentValue = value;
    LivesText->SetText("x " + platform::NumberFormat::Format(value));
}

float UILivesController::GetInitialValue() {
    auto* players = PlexaRunnerEngine::PlayerManager::Instance();
    // A missing manager or player record counts as zero lives, which UpdateValue shows as "x 0".
    const auto* player = players ? players->Player().get() : nullptr;
    return player ? player->Lives : 0.f;
}

float UILivesController::CheckCurrentValue() {
    return GetInitialValue();
}

}  // namespace Vorta
