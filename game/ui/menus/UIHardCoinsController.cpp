/*
 * Makes the coin counter show hard coins: GetInitialValue takes the amount from the player record
 * into currentCoins, and ChangeExperienceTextValue counts on from there.
 */
#include "game/ui/menus/UIHardCoinsController.h"

#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/NumberFormat.h"

PLATFORM_REGISTER(Vorta::UIHardCoinsController, "Vorta.UIHardCoinsController") {
    type.Method("OpenStore", &Vorta::UICoinsController::OpenStore);
}

namespace Vorta {

float UIHardCoinsController::GetInitialValue() {
    auto* players = PlexaRunnerEngine::PlayerManager::Instance();
    const auto* player = players ? players->Player().get() : nullptr;
    currentCoins = player ? static_cast<float>(player->HardCoins) : 0.f;
    return currentCoins;
}

void UIHardCoinsController::ChangeExperienceTextValue(float amountToAdd) {
    // Changes only the shown number, not the player record; 120 with 5 added shows 125.
    currentCoins += amountToAdd;
    if (CoinsText) CoinsText->SetText(platform::NumberFormat::Format(currentCoins));
}

}  // namespace Vorta
