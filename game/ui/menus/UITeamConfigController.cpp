/*
 * Fills the team panel and opens the pop-ups reached from it. Init fetches the managers and loads
 * the saved team into the slots before the base Init, and InitControllers then refreshes the
 * widgets. A choice made here travels through the current gameplay mode: the slot index or
 * character id is written there first, and then the pop-up is opened.
 */
#include "game/ui/menus/UITeamConfigController.h"

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/core/PlayerManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/menus/UIHUDTeamMember.h"
#include "game/ui/menus/UIHardCoinsController.h"
#include "game/ui/menus/UIShiftcoreController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITeamConfigController, "Vorta.UITeamConfigController") {
    using Vorta::UITeamConfigController;
    type.Field("Team", &UITeamConfigController::Team);
    type.Field("ShiftcoreController", &UITeamConfigController::ShiftcoreController);
    type.Field("HardCoinsController", &UITeamConfigController::HardCoinsController);
    type.Method("SelectTeamMember", &UITeamConfigController::SelectTeamMember);
    type.Method("ShowTeamSelection", &UITeamConfigController::ShowTeamSelection);
    type.Method("SelectShiftcore", &UITeamConfigController::SelectShiftcore);
    type.Method("ShowShiftcoreDetails", &UITeamConfigController::ShowShiftcoreDetails);
    type.Method("ShowTeamMemberDetails", &UITeamConfigController::ShowTeamMemberDetails);
}

namespace Vorta {

void UITeamConfigController::Init(bool forceLoad) {
    // A repeated Init without forceLoad stops here, so the team is read again only when forced.
    if (IsInitialized() && !forceLoad) return;
    auto* game = VortaGameManager::Instance();
    PlayerManager = game ? game->PlayerManager() : nullptr;
    CharacterManager = game ? game->CharacterManager() : nullptr;
    // Needs PlayerManager from the lines above, and runs before the slots are initialised so that
    // they start from the loaded team.
    LoadTeam();
    UIWindowController::Init(forceLoad);
}

void UITeamConfigController::InitControllers(bool forceLoad) {
    for (const auto& member : Team)
        if (member) member->Init(true);
    if (ShiftcoreController) ShiftcoreController->Init(forceLoad);
    if (HardCoinsController) HardCoinsController->Init(true);
}

void UITeamConfigController::LoadTeam() {
    // Without a manager, slots or a saved team the slots stay as they are.
    if (!PlayerManager || Team.empty()) return;
    const auto team = PlayerManager->GetTeam();
    if (!team) return;
    UIHUDTeamMember::FillSlots(Team, *team);
}

void UITeamConfigController::SelectTeamMember(int index) {
    ShowTeamSelection(index);
}

void UITeamConfigController::ShowTeamSelection(int index) {
    auto* game = VortaGameManager::Instance();
    // Stored before the pop-up opens. Without a current gameplay mode the index is dropped and the
    // pop-up opens all the same.
    if (auto* mode = game ? game->CurrentGameplayGameMode() : nullptr)
        mode->CurrentTeamMemberSelected = index;
    ShowPopUp(static_cast<int>(VortaPopUpType::TeamSelection), false);
}

void UITeamConfigController::SelectShiftcore() {
    ShowShiftcoreDetails();
}

void UITeamConfigController::ShowShiftcoreDetails() {
    ShowPopUp(static_cast<int>(VortaPopUpType::ImproveShiftcore), false);
}

void UITeamConfigController::ShowTeamMemberDetails(int teamMemberIndex) {
    UIHUDTeamMember* member = GetTeamMember(teamMemberIndex);
    // Checked before anything is stored, so an index without a slot leaves the earlier character
    // selection alone.
    if (!member) return;
    auto* game = VortaGameManager::Instance();
    if (auto* mode = game ? game->CurrentGameplayGameMode() : nullptr)
        mode->CharacterIdSelected = member->CharacterDataId;
    ShowPopUp(static_cast<int>(VortaPopUpType::ImproveAlien), false);
}

UIHUDTeamMember* UITeamConfigController::GetTeamMember(int index) const {
    return UIHUDTeamMember::FindSlot(Team, index);
}

}  // namespace Vorta
