/*
 * Picks the way to the store by whether a run is in progress.
 */
#include "game/ui/menus/UpgradeStoreRequest.h"

#include "game/flow/VortaGameManager.h"
#include "game/ui/base/UIWindowController.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UIHardCoinsController.h"

namespace Vorta {

void UpgradeStoreRequest::Open(UIWindowController& window, UIHardCoinsController* hardCoins) {
    VortaGameManager* game = VortaGameManager::Instance();
    // Without a game manager the menu path is taken.
    if (game && game->IsGameplayGameMode()) {
        window.ShowPopUp(static_cast<int>(VortaPopUpType::Store), true);
        return;
    }
    // The counter is asked before the window closes and clears the queue.
    if (hardCoins) hardCoins->OpenStore();
    window.ClosePopUp(true);
}

}  // namespace Vorta
