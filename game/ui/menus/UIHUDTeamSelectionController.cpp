/*
 * Lets the player pick a slot, then change the alien in it and the items that alien carries.
 * CurrentTeamMemberSelected is the state the handlers share: SelectTeamMember sets it, while
 * SelectAlien and SelectItem act on the slot it names. Changes go straight to PlayerManager, and
 * static events then tell other widgets what happened. Init fetches the managers and fills the
 * slots before the base Init; InitControllers draws the widgets from those ids. Without
 * PlayerManager no team is loaded and nothing is saved.
 */
#include "game/ui/menus/UIHUDTeamSelectionController.h"

#include <algorithm>

#include "PlexaRunnerEngine/characters/CharacterManager.h"
#include "PlexaRunnerEngine/core/ItemsManager.h"
#include "PlexaRunnerEngine/data/ItemData.h"
#include "PlexaRunnerEngine/data/ItemType.h"
#include "PlexaRunnerEngine/data/PlayerCharacterLevelData.h"
#include "PlexaRunnerEngine/data/PlayerCollectibleItemData.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameplayGameMode.h"
#include "game/flow/VortaPlayerManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UIHUDCollectibleItem.h"
#include "game/ui/hud/UITutorialTeamConfiguration.h"
#include "game/ui/menus/LocalizedText.h"
#include "game/ui/menus/UIHUDAlien.h"
#include "game/ui/menus/UIHUDMenuController.h"
#include "game/ui/menus/UIShiftcoreController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/RectTransform.h"

PLATFORM_REGISTER(Vorta::UIHUDTeamSelectionController, "Vorta.UIHUDTeamSelectionController") {
    using Vorta::UIHUDTeamSelectionController;
    type.Field("MustInitTeam", &UIHUDTeamSelectionController::MustInitTeam);
    type.Field("MustInitAlienList", &UIHUDTeamSelectionController::MustInitAlienList);
    type.Field("MustInitItemsList", &UIHUDTeamSelectionController::MustInitItemsList);
    type.Field("Team", &UIHUDTeamSelectionController::Team);
    type.Field("Items", &UIHUDTeamSelectionController::Items);
    type.Field("AlienList", &UIHUDTeamSelectionController::AlienList);
    type.Field("ShiftcoreController", &UIHUDTeamSelectionController::ShiftcoreController);
    type.Field("TeamMemberSelector", &UIHUDTeamSelectionController::TeamMemberSelector);
    type.Field("AlienListMemberSelector", &UIHUDTeamSelectionController::AlienListMemberSelector);
    type.Field("ObjectTitle", &UIHUDTeamSelectionController::ObjectTitle);
    type.Field("ObjectDescription", &UIHUDTeamSelectionController::ObjectDescription);
    type.Method("SelectTeamMember", &UIHUDTeamSelectionController::SelectTeamMember);
    type.Method("SelectAlien", &UIHUDTeamSelectionController::SelectAlien);
    type.Method("SelectItem", &UIHUDTeamSelectionController::SelectItem);
    type.Method("ShowTeamMemberDetails", &UIHUDTeamSelectionController::ShowTeamMemberDetails);
    type.Method("ClosePopUp", &UIHUDTeamSelectionController::ClosePopUp);
}

namespace Vorta {

namespace {

constexpr const char* kTeamSectionTutorialPref = "Team_Section_Tutorial";
constexpr float kMarkItemDelay = 1.f;

// The marker takes the widget's place; both sit in the same container.
void MoveMarker(platform::Image* marker, const platform::Component* widget) {
    if (!marker || !widget) return;
    auto* from = dynamic_cast<platform::RectTransform*>(widget->transform());
    // An anchored position is measured from the anchors, so all three values are copied together.
    // If either transform is missing, the marker keeps its place but is still switched on below.
    if (platform::RectTransform* to = marker->rectTransform(); from && to) {
        to->SetAnchorMin(from->anchorMin());
        to->SetAnchorMax(from->anchorMax());
        to->SetAnchoredPosition(from->anchoredPosition());
    }
    marker->gameObject()->SetActive(true);
}

}  // namespace

platform::Event<> UIHUDTeamSelectionController::OnTeamSelectionClosed;
platform::Event<> UIHUDTeamSelectionController::OnItemSelected;
platform::Event<std::string, std::string, bool> UIHUDTeamSelectionController::OnChangeItemSelected;
platform::Event<std::string> UIHUDTeamSelectionController::OnTeamMemberSelected;

void UIHUDTeamSelectionController::Init(bool forceLoad) {
    VortaGameManager* game = VortaGameManager::Instance();
    PlayerManager = game ? game->VortaPlayerManager() : nullptr;
    CharacterManager = game ? game->CharacterManager() : nullptr;
    // Without a gameplay mode the window keeps its own last choice, which is -1 at first.
    if (VortaGameplayGameMode* mode = game ? game->CurrentGameplayGameMode() : nullptr)
        CurrentTeamMemberSelected = mode->CurrentTeamMemberSelected;
    // The slots need their alien ids before InitControllers calls Init on them, so the team is
    // loaded ahead of the base Init.
    if (MustInitTeam) LoadTeam();
    if (MustInitAlienList)
        for (const auto& alien : AlienList)
            if (alien) alien->Init(false);
    UIWindowController::Init(forceLoad);
}

void UIHUDTeamSelectionController::InitControllers(bool forceLoad) {
    if (MustInitTeam)
        for (const auto& member : Team)
            if (member) member->Init(true);
    if (MustInitAlienList)
        for (const auto& alien : AlienList)
            if (alien) alien->Init(true);
    if (MustInitItemsList)
        for (const auto& item : Items)
            if (item) item->Init(true);
    // With -1 or an unknown index GetTeamMember gives null, and MoveMarker then leaves the marker
    // untouched.
    MoveMarker(TeamMemberSelector.Get(), GetTeamMember(CurrentTeamMemberSelected));
    if (gameObject()->activeInHierarchy()) StartRoutine(MarkEquippedItemLater());
    if (ShiftcoreController) ShiftcoreController->Init(forceLoad);
}

bool UIHUDTeamSelectionController::CheckForTutorials() {
    // The preference is read before and after the base call. Going from 0 to another value means
    // the tutorial was recorded during this call, and only then are the two related preferences
    // set. If it was already 1, nothing is written.
    const bool offered = !UITutorialsID.empty() && platform::Prefs::GetInt(UITutorialsID) == 0;
    UIWindowController::CheckForTutorials();
    if (offered && platform::Prefs::GetInt(UITutorialsID) != 0) {
        platform::Prefs::SetInt(UIHUDMenuController::OPEN_TEAM_SELECTION_TUTORIAL, 1);
        platform::Prefs::SetInt(kTeamSectionTutorialPref, 1);
    }
    // The base class's answer is not passed on; the result is false in every case.
    return false;
}

void UIHUDTeamSelectionController::BindEvents() {
    UIWindowController::BindEvents();
    // The tutorial's events run the same handlers as the player's taps, so a tutorial step changes
    // and saves the real team.
    UITutorialTeamConfiguration::OnSelectAlienTutorial.Subscribe(
        this, &UIHUDTeamSelectionController::SelectAlien);
    UITutorialTeamConfiguration::OnSelectItemTutorial.Subscribe(
        this, &UIHUDTeamSelectionController::SelectItem);
}

void UIHUDTeamSelectionController::UnBindEvents() {
    UIWindowController::UnBindEvents();
    UITutorialTeamConfiguration::OnSelectAlienTutorial.Unsubscribe(
        this, &UIHUDTeamSelectionController::SelectAlien);
    UITutorialTeamConfiguration::OnSelectItemTutorial.Unsubscribe(
        this, &UIHUDTeamSelectionController::SelectItem);
}

void UIHUDTeamSelectionController::Close(bool instantAction, WindowCallback closedCallback) {
    UIWindowController::Close(instantAction, std::move(closedCallback));
    // Raised after the base class has handled the closing. The Team page listens to this event and
    // calls its Init(true) in response.
    OnTeamSelectionClosed.Raise();
}

void UIHUDTeamSelectionController::ClosePopUp(bool clearQueue) {
    UIWindowController::ClosePopUp(clearQueue);
    OnTeamSelectionClosed.Raise();
}

void UIHUDTeamSelectionController::LoadTeam() {
    if (!PlayerManager || Team.empty()) return;
    // When no team comes back, the slots keep the alien ids they already have.
    if (const auto team = PlayerManager->GetTeam()) UIHUDTeamMember::FillSlots(Team, *team);
}

UIHUDTeamMember* UIHUDTeamSelectionController::GetTeamMember(int index) const {
    return UIHUDTeamMember::FindSlot(Team, index);
}

platform::Routine UIHUDTeamSelectionController::MarkEquippedItemLater() {
    co_await platform::WaitForSeconds{kMarkItemDelay};
    // The slot is looked up after the wait, so a choice made in the meantime is the one that gets
    // marked.
    const std::string item = FirstItem(GetTeamMember(CurrentTeamMemberSelected));
    // An alien without items raises nothing here, whereas SelectTeamMember also reports the empty
    // string.
    if (OnTeamMemberSelected.HasListeners() && !item.empty()) OnTeamMemberSelected.Raise(item);
}

std::string UIHUDTeamSelectionController::FirstItem(const UIHUDTeamMember* member) {
    if (!member || !member->PlayerCharacterLevelData) return {};
    // The inventory is itself a pointer, so both a missing and an empty one give the empty string.
    const auto& inventory = member->PlayerCharacterLevelData->Inventory;
    return inventory && !inventory->empty() ? inventory->front() : std::string();
}

void UIHUDTeamSelectionController::SelectTeamMember(int index) {
    UIHUDTeamMember* member = GetTeamMember(index);
    // Leaves before anything is changed, so an index without a widget keeps the previous choice
    // and its marker.
    if (!member) return;
    SelectAlienInAlienList(member->CharacterDataId);
    CurrentTeamMemberSelected = index;
    const std::string item = FirstItem(member);
    // Runs for the empty string too, which clears the texts left by the slot chosen before.
    SetAlienItemText(item);
    OnTeamMemberSelected.Raise(item);
    MoveMarker(TeamMemberSelector.Get(), member);
}

void UIHUDTeamSelectionController::SelectAlien(const std::string& alienId) {
    // The chosen slot counts as part of the team, so tapping the alien it already holds also ends
    // here and that alien keeps its items.
    if (IsAlienOnTeam(alienId) || CurrentTeamMemberSelected < 0) return;
    UIHUDTeamMember* member = GetTeamMember(CurrentTeamMemberSelected);
    if (!member) return;
    SelectAlienInAlienList(alienId);
    // Must run while the slot still holds the old id; once the next line has overwritten it, the
    // replaced alien's items could no longer be found through the slot.
    ReturnItemsToStock(member->CharacterDataId);
    member->CharacterDataId = alienId;
    member->Init(true);
    // GetActualTeamSelection reads the ids out of the slots, so the team can be saved only after
    // the slot has taken the new alien.
    if (PlayerManager) PlayerManager->SetTeam(GetActualTeamSelection());
    for (const auto& alien : AlienList)
        if (alien) alien->Init(false);
    OnTeamMemberSelected.Raise(alienId);
}

// Each unequip changes the inventory, so the walk goes over a copy.
void UIHUDTeamSelectionController::ReturnItemsToStock(const std::string& alienId) {
    if (!PlayerManager) return;
    const auto character = PlayerManager->GetPlayerCharacter(alienId);
    if (!character || !character->Inventory) return;
    const std::vector<std::string> carried = *character->Inventory;
    for (const std::string& item : carried)
        PlayerManager->UnEquipItemsToPlayerCharacter(alienId, item);
}

void UIHUDTeamSelectionController::SelectItem(const std::string& itemId) {
    UIHUDTeamMember* member = GetTeamMember(CurrentTeamMemberSelected);
    if (!member) return;
    const std::string alienId = member->CharacterDataId;
    // Read once before any change, since equipping alters the inventory this looks in. A carried
    // item is taken off, one that is not carried but in stock is put on, and otherwise nothing
    // changes. Only the second case sets equipped to true.
    const bool onAlien = IsItemEquipedOnAlien(itemId);
    bool equipped = false;
    if (PlayerManager && IsItemSelectedAvailable(itemId) && !onAlien) {
        PlayerManager->EquipItemsToPlayerCharacter(alienId, itemId);
        equipped = true;
    } else if (PlayerManager && onAlien) {
        PlayerManager->UnEquipItemsToPlayerCharacter(alienId, itemId);
    }
    // The level data is fetched again because FirstItem reads the inventory through it and has to
    // see the item just added or removed.
    if (CharacterManager)
        member->PlayerCharacterLevelData = CharacterManager->GetPlayerCharacterLevelData(alienId);
    OnItemSelected.Raise();
    SetAlienItemText(itemId);
    member->Init(true);
    // Raised last, when the slot has been initialised again, so listeners that look at the slot
    // find its new state. The flag tells them whether the item was put on.
    OnChangeItemSelected.Raise(itemId, alienId, equipped);
}

void UIHUDTeamSelectionController::SetAlienItemText(const std::string& itemId) {
    auto* items = PlexaRunnerEngine::ItemsManager::Instance();
    if (!items || itemId.empty()) {
        if (ObjectTitle) ObjectTitle->SetText("");
        if (ObjectDescription) ObjectDescription->SetText("");
        return;
    }
    const auto item = items->GetItem(itemId);
    if (!item) return;
    // The last character of the id fills the placeholder in the name, so an id ending in 3 shows
    // 3. Empty ids have already returned above, which keeps back() valid.
    LocalizedText::SetFormatted(ObjectTitle.Get(), item->Name, std::string(1, itemId.back()));
    LocalizedText::SetFormatted(ObjectDescription.Get(), item->Description, GetItemAmount(*item));
}

std::string UIHUDTeamSelectionController::GetItemAmount(const PlexaRunnerEngine::ItemData& item) {
    if (item.Type == static_cast<int>(PlexaRunnerEngine::ItemType::Defence))
        return platform::NumberFormat::Format(item.Quantity);
    // Percentage is held as a fraction, so 0.25 is written as 25.
    return platform::NumberFormat::Format(item.Percentage * 100.f);
}

void UIHUDTeamSelectionController::SelectAlienInAlienList(const std::string& alienId) {
    const auto entry = std::find_if(AlienList.begin(), AlienList.end(), [&](const auto& alien) {
        return alien && alien->CharacterDataId == alienId;
    });
    // An alien that is not in the list leaves the marker where it was.
    if (entry != AlienList.end()) MoveMarker(AlienListMemberSelector.Get(), entry->Get());
}

void UIHUDTeamSelectionController::SelectItemInItemList(const std::string& /*itemId*/) {}

void UIHUDTeamSelectionController::SelectItemInItemList(const std::vector<std::string>& itemIds) {
    // Only the first id is passed on, and an empty list does nothing.
    if (!itemIds.empty()) SelectItemInItemList(itemIds.front());
}

bool UIHUDTeamSelectionController::IsAlienOnTeam(const std::string& alienId) {
    return std::any_of(Team.begin(), Team.end(), [&](const auto& member) {
        return member && member->CharacterDataId == alienId;
    });
}

bool UIHUDTeamSelectionController::IsItemEquipedOnAlien(const std::string& itemId) {
    UIHUDTeamMember* member = GetTeamMember(CurrentTeamMemberSelected);
    if (!member || !PlayerManager) return false;
    const auto character = PlayerManager->GetPlayerCharacter(member->CharacterDataId);
    if (!character || !character->Inventory) return false;
    const std::vector<std::string>& carried = *character->Inventory;
    return std::find(carried.begin(), carried.end(), itemId) != carried.end();
}

bool UIHUDTeamSelectionController::IsItemSelectedAvailable(const std::string& itemId) {
    if (!PlayerManager) return false;
    const auto inventory = PlayerManager->GetPlayerInventory();
    return std::any_of(inventory.begin(), inventory.end(), [&](const auto& record) {
        // Being listed in the inventory is not enough: MaxUsages serves as the number left, so a
        // record with 0 counts as unavailable.
        return record && record->Id == itemId && record->MaxUsages > 0;
    });
}

std::vector<std::string> UIHUDTeamSelectionController::GetActualTeamSelection() {
    std::vector<std::string> team;
    for (const auto& member : Team)
        if (member) team.push_back(member->CharacterDataId);
    return team;
}

void UIHUDTeamSelectionController::ShowTeamMemberDetails(int teamMemberIndex) {
    UIHUDTeamMember* member = GetTeamMember(teamMemberIndex);
    if (!member) return;
    VortaGameManager* game = VortaGameManager::Instance();
    // The pop-up takes its alien from CharacterIdSelected on the game mode, so the id has to be
    // stored there before ShowPopUp.
    if (VortaGameplayGameMode* mode = game ? game->CurrentGameplayGameMode() : nullptr)
        mode->CharacterIdSelected = member->CharacterDataId;
    ShowPopUp(static_cast<int>(VortaPopUpType::ImproveAlien), false);
}

}  // namespace Vorta
