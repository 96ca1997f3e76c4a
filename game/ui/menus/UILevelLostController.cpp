/*
 * Adapts the level complete window to a lost level. Init lets the base set up first, then picks
 * the boss image from the level's chapter and pauses the game; HandleOnPopUpShowed repeats the
 * pause. The buy-success event is tied to the inherited Retry for as long as the events are bound.
 */
#include "game/ui/menus/UILevelLostController.h"

#include "PlexaRunnerEngine/track/LevelData.h"
#include "game/flow/VortaGameManager.h"
#include "game/track/VortaLevelManager.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/menus/UIStoreItemBuySuccess.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UILevelLostController, "Vorta.UILevelLostController") {
    type.Field("BossImages", &Vorta::UILevelLostController::BossImages);
}

namespace Vorta {

void UILevelLostController::Init(bool forceLoad) {
    UILevelCompleteController::Init(forceLoad);
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    const auto level = platform::Require(game->VortaLevelManager())->GetLevel(LevelId);
    // An unknown level gets the list's size as its chapter, which the bounds check below rejects.
    // With three images, chapter 2 shows the last one, while chapter 3 or a missing level shows
    // none.
    const size_t chapter = level ? size_t(level->Chapter) : BossImages.size();
    if (chapter < BossImages.size() && BossImages[chapter]) BossImages[chapter]->SetActive(true);
    game->PauseGame(true);
}

void UILevelLostController::BindEvents() {
    UILevelCompleteController::BindEvents();
    // Retry belongs to the base class, so the object is passed as that type to match the member
    // pointer. UnBindEvents builds the same pair.
    UILevelCompleteController* self = this;
    UIStoreItemBuySuccess::OnItemBuySuccessClosed.Subscribe(self,
                                                            &UILevelCompleteController::Retry);
}

void UILevelLostController::UnBindEvents() {
    UILevelCompleteController* self = this;
    UIStoreItemBuySuccess::OnItemBuySuccessClosed.Unsubscribe(self,
                                                              &UILevelCompleteController::Retry);
    UILevelCompleteController::UnBindEvents();
}

void UILevelLostController::HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) {
    UILevelCompleteController::HandleOnPopUpShowed(window);
    UIWindowManager* manager = WindowManager.Get();
    // Pauses only when the window shown has the same pop-up type as this window's own manager;
    // other pop-ups leave the game's state alone.
    if (window && manager && window->PopUpType == manager->PopUpType)
        platform::Require(VortaGameManager::Instance())->PauseGame(true);
}

void UILevelLostController::Next() {
    ClearRunChests();
    GoToMap();
}

}  // namespace Vorta
