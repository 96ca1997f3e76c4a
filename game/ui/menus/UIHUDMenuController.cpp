/*
 * Runs the section pager as a small state machine over IsShowed and StartingSection. OpenSection
 * is the centre: from those two values it decides whether to open, turn pages or close, and the
 * tabs, the back key and the coin counter all lead to it. Swipes come in from the scroll control
 * instead and only update the section and its page animations. Code that changes either value must
 * keep the order used in Open and Close, since event handlers read them while those steps run.
 */
#include "game/ui/menus/UIHUDMenuController.h"

#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "game/ui/hud/UICoinsController.h"
#include "game/ui/menus/UIHUDMapController.h"
#include "game/ui/menus/UIHUDMenuButtonsController.h"
#include "game/ui/menus/UIHUDTeamSectionController.h"
#include "game/ui/menus/UIStoreController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/storage/Prefs.h"

PLATFORM_REGISTER(Vorta::UIHUDMenuController, "Vorta.UIHUDMenuController") {
    using Vorta::UIHUDMenuController;
    type.Field("StoreController", &UIHUDMenuController::StoreController);
    type.Field("MapController", &UIHUDMenuController::MapController);
    type.Field("TeamSectionController", &UIHUDMenuController::TeamSectionController);
    type.Field("ButtonsController", &UIHUDMenuController::ButtonsController);
    type.Field("Scroll", &UIHUDMenuController::Scroll);
    type.Field("MenuHeader", &UIHUDMenuController::MenuHeader);
    type.Field("TeamTutorialID", &UIHUDMenuController::TeamTutorialID);
    type.Field("MapTutorialID", &UIHUDMenuController::MapTutorialID);
    type.Field("StoreTutorialID", &UIHUDMenuController::StoreTutorialID);
    type.Field("SwipeSectionClip", &UIHUDMenuController::SwipeSectionClip);
    type.Method("OpenStore", &UIHUDMenuController::OpenStore);
    type.Method("OpenMap", &UIHUDMenuController::OpenMap);
    type.Method("OpenTeam", &UIHUDMenuController::OpenTeam);
}

namespace Vorta {

using PlexaRunnerEngine::PopUpManager;

// One event shared by the whole class; the pager that closed is passed as the argument.
platform::Event<UIHUDMenuController*> UIHUDMenuController::OnMenuClosed;

void UIHUDMenuController::InitControllers(bool forceLoad) {
    if (auto* store = StoreController.Get()) store->Init(forceLoad);
    if (auto* map = MapController.Get()) {
        // Gives the map page its way back to this pager, whose IsShowed it lowers when the
        // adventure selector opens.
        map->ParentController = this;
        map->Init(forceLoad);
    }
    if (auto* team = TeamSectionController.Get()) team->Init(forceLoad);
    if (auto* buttons = ButtonsController.Get()) buttons->Init(forceLoad);
}

void UIHUDMenuController::BindEvents() {
    if (auto* scroll = Scroll.Get())
        scroll->onPageChanged.Subscribe(this, &UIHUDMenuController::HandleOnPageChanged);
    PopUpManager::OnPopUpDismissed.Subscribe(this, &UIHUDMenuController::HandleOnPopUpDismissed);
    UICoinsController::OnStoreCalled.Subscribe(this, &UIHUDMenuController::HandleOnStoreCalled);
}

void UIHUDMenuController::UnBindEvents() {
    UICoinsController::OnStoreCalled.Unsubscribe(this, &UIHUDMenuController::HandleOnStoreCalled);
    PopUpManager::OnPopUpDismissed.Unsubscribe(this, &UIHUDMenuController::HandleOnPopUpDismissed);
    if (auto* scroll = Scroll.Get())
        scroll->onPageChanged.Unsubscribe(this, &UIHUDMenuController::HandleOnPageChanged);
}

// The base shows the tutorial and marks its id; a section tutorial shown also retires the
// team-selection one.
bool UIHUDMenuController::CheckForTutorials() {
    // Read before the base call, which may mark the id. Only a change from 0 to non-zero during
    // that call counts as shown now; an id marked earlier leaves the team-selection key alone.
    const bool pending = !UITutorialsID.empty() && platform::Prefs::GetInt(UITutorialsID) == 0;
    UIWindowController::CheckForTutorials();
    if (pending && platform::Prefs::GetInt(UITutorialsID) != 0)
        platform::Prefs::SetInt(OPEN_TEAM_SELECTION_TUTORIAL, 1);
    // False whether or not a tutorial was shown; callers can't learn the outcome from the result.
    return false;
}

// The closed pager's body is inactive: opening brings it back before the page is turned.
void UIHUDMenuController::Open(bool instantAction, WindowCallback openedCallback) {
    if (auto* animator = Animator.Get()) animator->gameObject()->SetActive(true);
    UIWindowController::Open(instantAction, std::move(openedCallback));
    ShowHideSections(StartingSection);
    // With None there is no page to go to, so the control stays where it was. Section values
    // double as page numbers, so reordering MenuSection means reordering the pages too.
    if (auto* scroll = Scroll.Get(); scroll && StartingSection != MenuSection::None) {
        scroll->SetStartingScreen(static_cast<int>(StartingSection));
        scroll->GoToScreen(static_cast<int>(StartingSection), false);
    }
    // Raised last: when opening from closed, page changes reported during the steps above are
    // ignored by HandleOnPageChanged.
    IsShowed = true;
}

void UIHUDMenuController::Close(bool instantAction, WindowCallback closedCallback) {
    UIWindowController::Close(instantAction, std::move(closedCallback));
    // Both values are reset before the event, because the tabs test IsShowed in their handlers and
    // would not go dark if it were still true.
    IsShowed = false;
    StartingSection = MenuSection::None;
    OnMenuClosed.Raise(this);
}

void UIHUDMenuController::BackButtonPressed(bool /*thereArePopUpsInQueue*/) {
    // Asking for the section already shown is what closes the pager. OpenSection then sees the
    // same section with IsShowed true, closes, and brings the main menu back.
    if (IsAffectedByBackButton && !IsPopUpQueued() && IsShowed) OpenSection(StartingSection);
}

void UIHUDMenuController::HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) {
    // The counterpart of the map page's ShowMapSelection, which lowered the flag. Other pop-ups
    // leave it untouched.
    if (window && window->PopUpType == static_cast<int>(VortaPopUpType::MapSelection))
        IsShowed = true;
}

void UIHUDMenuController::OpenSection(MenuSection section) {
    // Kept before the overwrite, as the choice between turning and closing compares old with new.
    // From Map, OpenSection(Team) turns the page; a second OpenSection(Team) finds both equal and
    // closes.
    const MenuSection previous = StartingSection;
    StartingSection = section;
    if (IsShowed && section != previous) {
        ShowHideSections(section);
        // StartingSection already holds the new section, so when the control reports that page,
        // HandleOnPageChanged sees no difference and neither repeats the animations nor plays the
        // swipe sound.
        if (auto* scroll = Scroll.Get()) scroll->GoToScreen(static_cast<int>(section), true);
        return;
    }
    VortaGameManager* game = VortaGameManager::Instance();
    // Without a game manager or a menu mode the pager still opens and closes; only the main-menu
    // window is not switched.
    VortaMenuGameMode* menu = game ? game->CurrentMenuGameMode() : nullptr;
    if (IsShowed) {
        Close(true, nullptr);
        ShowHeader(true);
        if (menu) menu->ShowMainMenu(true);
    } else {
        // Open takes its page from StartingSection, set at the top of this method.
        Open(true, nullptr);
        ShowHeader(false);
        if (menu) menu->HideMainMenu();
    }
}

void UIHUDMenuController::ShowHideSections(MenuSection section) {
    if (section == MenuSection::None) return;
    auto* store = StoreController.Get();
    auto* map = MapController.Get();
    auto* team = TeamSectionController.Get();
    // Turned out by comparison with the target alone, not by which page was showing, so both other
    // pages get the call each time.
    if (store && section != MenuSection::Store) store->AnimOut();
    if (map && section != MenuSection::Map) map->AnimOut();
    if (team && section != MenuSection::Team) team->AnimOut();
    if (store && section == MenuSection::Store) {
        // Store and Team are reloaded on each showing, before they turn in; the map page is only
        // animated here.
        store->Init(true);
        store->AnimIn();
    }
    if (map && section == MenuSection::Map) map->AnimIn();
    if (team && section == MenuSection::Team) {
        team->Init(true);
        team->AnimIn();
    }
}

void UIHUDMenuController::HandleOnPageChanged(int newPageNumber) {
    // An ignored change also leaves StartingSection as it was.
    if (!IsShowed || IsPopUpQueued()) return;
    const auto page = static_cast<MenuSection>(newPageNumber);
    if (page != StartingSection) {
        ShowHideSections(page);
        if (SwipeSectionClip) PlaySoundEffect(SwipeSectionClip.Get());
    }
    // Keeps taps and the back key in step with swipes: after a swipe from Store to Map, a tap on
    // Map closes the pager and a tap on Store turns back.
    StartingSection = page;
}

void UIHUDMenuController::ShowHeader(bool show) {
    if (MenuHeader) MenuHeader->gameObject()->SetActive(show);
}

// No pop-up manager means nothing is queued, so swipes and the back key keep working.
bool UIHUDMenuController::IsPopUpQueued() const {
    auto* popUps = VortaPopUpManager::Instance();
    return popUps && popUps->GetPreviousPopUp();
}

void UIHUDMenuController::OpenSectionWithTutorial(MenuSection section,
                                                  const std::string& tutorialId) {
    OpenSection(section);
    // A section without a tutorial id has been opened by now and needs nothing more.
    if (tutorialId.empty()) return;
    // Set before the check, which reads the id from this member; it stays set until another
    // section with an id replaces it.
    UITutorialsID = tutorialId;
    CheckForTutorials();
}

void UIHUDMenuController::OpenStore() {
    OpenSectionWithTutorial(MenuSection::Store, StoreTutorialID);
}

void UIHUDMenuController::OpenMap() {
    OpenSectionWithTutorial(MenuSection::Map, MapTutorialID);
}

void UIHUDMenuController::OpenTeam() {
    OpenSectionWithTutorial(MenuSection::Team, TeamTutorialID);
}

void UIHUDMenuController::OpenSectionStore() {
    // Goes the long way round so that the tap guard applies and the tab is lit. Without the tab
    // row nothing opens.
    if (auto* buttons = ButtonsController.Get()) buttons->OpenStore();
}

void UIHUDMenuController::HandleOnStoreCalled(UICoinsController* /*counter*/) {
    // Calls the pager directly, so the tab row's 0.2 s guard does not apply to the coin counter.
    OpenStore();
}

}  // namespace Vorta
