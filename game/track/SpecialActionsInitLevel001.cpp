/*
 * Starts the level by adjusting the HUD's Shiftcore and then switching the hero's gestures off.
 */
#include "game/track/SpecialActionsInitLevel001.h"

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::SpecialActionsInitLevel001, "Vorta.SpecialActionsInitLevel001") {
    using Vorta::SpecialActionsInitLevel001;
    type.Field("ShiftcoreHUDName", &SpecialActionsInitLevel001::ShiftcoreHUDName);
    type.Field("Hud", &SpecialActionsInitLevel001::Hud);
}

namespace Vorta {

void SpecialActionsInitLevel001::StartLevelAction() {
    // A Hud that is already set wins; otherwise the current mode's is kept for later calls.
    if (!Hud) {
        VortaGameManager* game = VortaGameManager::Instance();
        if (auto* mode = game ? game->CurrentGameplayGameMode() : nullptr)
            Hud = dynamic_cast<UIHUDGameplay*>(mode->UIHUDGameplay.Get());
    }
    if (Hud) Hud->HideShiftcore(true, true, false);
    // Runs even when no HUD was found.
    DisableHeroGestures();
}

}  // namespace Vorta
