/*
 * Keeps the mark of how a post-run screen was reached in the preferences, and looks up the current
 * level's finish action through the game manager.
 */
#include "game/ui/menus/PostRunChain.h"

#include "game/flow/VortaGameManager.h"
#include "game/track/SpecialActions.h"
#include "game/track/SpecialActionsManager.h"
#include "platform/storage/Prefs.h"

namespace Vorta {

bool PostRunChain::IsFromLevelComplete() {
    return platform::Prefs::GetString(kPreviousPopUpKey) == kLevelComplete;
}

void PostRunChain::SetFromLevelComplete() {
    platform::Prefs::SetString(kPreviousPopUpKey, kLevelComplete);
}

void PostRunChain::ClearPreviousPopUp() {
    // Stores an empty string, which the comparison with kLevelComplete reads as not coming from
    // that window.
    platform::Prefs::SetString(kPreviousPopUpKey, "");
}

SpecialActions* PostRunChain::ActiveFinishAction() {
    VortaGameManager* game = VortaGameManager::Instance();
    Vorta::SpecialActionsManager* actions = game ? game->SpecialActionsManager() : nullptr;
    // A non-null actions manager implies a non-null game.
    SpecialActions* action =
        actions ? actions->GetSpecialFinishActionByLevel(game->GetCurrentLevelId()) : nullptr;
    return action && action->IsActive ? action : nullptr;
}

}  // namespace Vorta
