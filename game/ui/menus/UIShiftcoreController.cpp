/*
 * Fetches the player's device record and the record for its level, then passes both to the
 * portrait. Init must load before it hands over, because the portrait receives the pointers as
 * they stand at that moment, and both steps come before the base initialisation.
 */
#include "game/ui/menus/UIShiftcoreController.h"

#include "game/flow/VortaGameManager.h"
#include "game/progression/PlayerShiftcoreData.h"
#include "game/progression/ShiftcoreLevelData.h"
#include "game/progression/ShiftcoreManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIShiftcoreController, "Vorta.UIShiftcoreController") {
    using Vorta::UIShiftcoreController;
    type.Field("ShiftcoreAvatar", &UIShiftcoreController::ShiftcoreAvatar);
    type.Field("ShiftcoreId", &UIShiftcoreController::ShiftcoreId);
    type.Field("ShiftcoreAvatarSprite", &UIShiftcoreController::ShiftcoreAvatarSprite);
}

namespace Vorta {

void UIShiftcoreController::Init(bool forceLoad) {
    VortaGameManager* game = VortaGameManager::Instance();
    ShiftcoreManager = game ? game->ShiftcoreManager() : nullptr;
    // Forced whatever forceLoad says, so the lookups below use a freshly initialised manager.
    if (ShiftcoreManager) ShiftcoreManager->Init(true);
    LoadShiftcoreData(forceLoad);
    LoadAvatarData(forceLoad);
    UIBaseController::Init(forceLoad);
}

void UIShiftcoreController::InitControllers(bool forceLoad) {
    if (ShiftcoreAvatar) ShiftcoreAvatar->Init(forceLoad);
}

void UIShiftcoreController::LoadShiftcoreData(bool /*forceLoad*/) {
    // Without a manager both records keep their earlier values.
    if (!ShiftcoreManager) return;
    PlayerShiftcoreLevelData = ShiftcoreManager->GetPlayerShiftcoreLevelData();
    // The level record depends on the player's level and ShiftcoreId; without a player record it
    // is cleared, so no earlier level lingers.
    ShiftcoreLevelData =
        PlayerShiftcoreLevelData
            ? ShiftcoreManager->GetLevelData(PlayerShiftcoreLevelData->Level, ShiftcoreId)
            : nullptr;
}

void UIShiftcoreController::LoadAvatarData(bool /*forceLoad*/) {
    if (!ShiftcoreAvatar) return;
    ShiftcoreAvatar->ShiftcoreLeveData = ShiftcoreLevelData;
    ShiftcoreAvatar->PlayerShiftcoreLevelData = PlayerShiftcoreLevelData;
}

}  // namespace Vorta
