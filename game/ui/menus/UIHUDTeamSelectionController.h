#pragma once

#include <string>
#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "game/ui/menus/UIHUDTeamMember.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PlexaRunnerEngine {
class CharacterManager;
class ItemData;
}  // namespace PlexaRunnerEngine

namespace Vorta {

class UIHUDAlien;
class UIHUDCollectibleItem;
class UIShiftcoreController;
class VortaPlayerManager;

// The team selection window, where the slot chosen on a team panel takes an alien and an item;
// every change is saved at once. An alien already in a slot is refused (it leaves the team only
// by being replaced), and a replaced alien's items go back to stock first. An item tap puts the
// item on the slot's alien, takes it off on a second tap, or changes nothing when no copy is
// left; the portraits and tiles follow through OnChangeItemSelected: the item id, the alien id
// of the chosen slot and whether the item is now equipped on it (false also when the tap
// changed nothing). Without a chosen slot, or with a slot index no widget carries, taps do
// nothing; an item id the catalogue lacks leaves the texts as they are; missing widgets are
// skipped.
class UIHUDTeamSelectionController : public UIWindowController {
    PLATFORM_TYPE(UIHUDTeamSelectionController, UIWindowController)

  public:
    static platform::Event<> OnTeamSelectionClosed;
    static platform::Event<> OnItemSelected;
    static platform::Event<std::string, std::string, bool> OnChangeItemSelected;
    // The item of the chosen slot's alien, "" for none, or the alien a slot just took.
    static platform::Event<std::string> OnTeamMemberSelected;

    bool MustInitTeam = true;
    bool MustInitAlienList = false;
    bool MustInitItemsList = false;
    UIHUDTeamMember::Slots Team;
    std::vector<platform::Ref<UIHUDCollectibleItem>> Items;
    std::vector<platform::Ref<UIHUDAlien>> AlienList;
    platform::Ref<UIShiftcoreController> ShiftcoreController;
    platform::Ref<platform::Image> TeamMemberSelector;
    platform::Ref<platform::Image> AlienListMemberSelector;
    platform::Ref<platform::Text> ObjectTitle;
    platform::Ref<platform::Text> ObjectDescription;
    platform::Ref<Vorta::VortaPlayerManager> PlayerManager;
    platform::Ref<PlexaRunnerEngine::CharacterManager> CharacterManager;
    // -1 for none.
    int CurrentTeamMemberSelected = -1;

    // Starts from the slot the team panel chose.
    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    // A tutorial shown here also counts as the team section's and the menu's first one.
    bool CheckForTutorials() override;
    void BindEvents() override;
    void UnBindEvents() override;
    void Close(bool instantAction, WindowCallback closedCallback) override;
    void ClosePopUp(bool clearQueue) override;
    // The item's name and description; both empty for "" or without an item catalogue.
    virtual void SetAlienItemText(const std::string& itemId);
    // A defence item's quantity, any other item's share in percent.
    virtual std::string GetItemAmount(const PlexaRunnerEngine::ItemData& item);
    virtual void SelectAlienInAlienList(const std::string& alienId);
    // The item tiles mark themselves; nothing to do here.
    virtual void SelectItemInItemList(const std::string& itemId);
    virtual bool IsAlienOnTeam(const std::string& alienId);
    // Whether the chosen slot's alien carries the item.
    virtual bool IsItemEquipedOnAlien(const std::string& itemId);
    // Whether a copy of the item is left in stock.
    virtual bool IsItemSelectedAvailable(const std::string& itemId);
    // The slots' aliens in slot order.
    virtual std::vector<std::string> GetActualTeamSelection();
    // The upgrade pop-up of the slot's alien, over this window.
    virtual void ShowTeamMemberDetails(int teamMemberIndex);
    void SelectTeamMember(int index);
    void SelectAlien(const std::string& alienId);
    void SelectItem(const std::string& itemId);
    void SelectItemInItemList(const std::vector<std::string>& itemIds);
    // The tiles are scene data; nothing to load.
    void LoadItems() {}
    void LoadTeam();
    UIHUDTeamMember* GetTeamMember(int index) const;

  private:
    // Marks the chosen slot's item once the tiles are up.
    platform::Routine MarkEquippedItemLater();
    // The first item the slot's alien carries, "" for none.
    static std::string FirstItem(const UIHUDTeamMember* member);
    void ReturnItemsToStock(const std::string& alienId);
};

}  // namespace Vorta
