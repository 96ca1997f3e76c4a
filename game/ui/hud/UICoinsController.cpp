/*
 * Displays a coin total and rewrites the text only when the value differs from the one last shown.
 * UpdateValue obtains the number through the virtual CheckCurrentValue, so a subclass can change
 * the source and keep the display logic. This class reads the player's soft coins.
 */
#include "game/ui/hud/UICoinsController.h"

#include <cstdint>

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/NumberFormat.h"

PLATFORM_REGISTER(Vorta::UICoinsController, "Vorta.UICoinsController") {
    type.Field("CoinsText", &Vorta::UICoinsController::CoinsText);
    type.Field("Multiplier", &Vorta::UICoinsController::Multiplier);
}

namespace Vorta {

using PlexaRunnerEngine::PopUpManager;

platform::Event<UICoinsController*> UICoinsController::OnStoreCalled;

void UICoinsController::Init(bool forceLoad) {
    // No coin total is expected to be negative, so this makes the first update write even a total
    // of 0.
    CurrentValue = -1.f;
    UpdateValue();
    UIBaseController::Init(forceLoad);
}

void UICoinsController::InitControllers(bool forceLoad) {
    if (Multiplier) Multiplier->Init(forceLoad);
}

void UICoinsController::BindEvents() {
    PopUpManager::OnPopUpDismissed.Subscribe(this, &UICoinsController::HandleOnPopUpDismissed);
}

void UICoinsController::UnBindEvents() {
    PopUpManager::OnPopUpDismissed.Unsubscribe(this, &UICoinsController::HandleOnPopUpDismissed);
}

void UICoinsController::UpdateValue() {
    const float value = CheckCurrentValue();
    // Without a text CurrentValue is left alone, so a label assigned later still gets its first
    // write.
    if (!CoinsText || value == CurrentValue) return;
    CurrentValue = value;
    CoinsText->SetText(platform::NumberFormat::Format(static_cast<std::int64_t>(value)));
}

void UICoinsController::OpenStore() {
    OnStoreCalled.Raise(this);
}

float UICoinsController::GetInitialValue() {
    auto* players = PlexaRunnerEngine::PlayerManager::Instance();
    // Either the player manager or its player record may be absent; both cases count as 0 coins.
    const auto* player = players ? players->Player().get() : nullptr;
    return player ? static_cast<float>(player->SoftCoins) : 0.f;
}

float UICoinsController::CheckCurrentValue() {
    return GetInitialValue();
}

void UICoinsController::HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) {
    // Other pop-ups, and a null window, leave the displayed total as it is.
    if (window && window->PopUpType == static_cast<int>(VortaPopUpType::ShopSuccess)) UpdateValue();
}

}  // namespace Vorta
