#pragma once

#include <string>

#include "game/flow/MenuSection.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollSnap.h"

namespace Vorta {

class UICoinsController;
class UIHUDMapController;
class UIHUDMenuButtonsController;
class UIHUDTeamSectionController;
class UIStoreController;

// The main menu's section pager: the Store, Map and Team pages on a paging control. While it
// is open the main-menu window is hidden; opening the section it already shows closes it and
// brings the menu back, opening another turns the pages. Swipes count only while it is open
// and no pop-up is queued. A section's first-time tutorial runs only when the section is
// opened through OpenStore, OpenMap or OpenTeam. Missing pages, tabs or paging control are
// skipped.
class UIHUDMenuController : public UIWindowController {
    PLATFORM_TYPE(UIHUDMenuController, UIWindowController)

  public:
    static constexpr const char* OPEN_TEAM_SELECTION_TUTORIAL = "Open_TeamSelection";

    // Each time the pager closes.
    static platform::Event<UIHUDMenuController*> OnMenuClosed;

    platform::Ref<UIStoreController> StoreController;
    platform::Ref<UIHUDMapController> MapController;
    platform::Ref<UIHUDTeamSectionController> TeamSectionController;
    platform::Ref<UIHUDMenuButtonsController> ButtonsController;
    // The paging control; its pages are numbered as the sections.
    platform::Ref<platform::ScrollSnap> Scroll;
    // The section shown, or to show at the next opening.
    MenuSection StartingSection = MenuSection::None;
    platform::Ref<platform::RectTransform> MenuHeader;
    std::string TeamTutorialID;
    std::string MapTutorialID;
    std::string StoreTutorialID;
    // Played when a swipe turns to another page.
    platform::Ref<platform::AudioClip> SwipeSectionClip;
    bool IsShowed = false;

    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    bool CheckForTutorials() override;
    void Open(bool instantAction, WindowCallback openedCallback) override;
    void Close(bool instantAction, WindowCallback closedCallback) override;
    void BackButtonPressed(bool thereArePopUpsInQueue) override;
    // The adventure selector going marks the pager open again.
    void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) override;
    virtual void OpenSection(MenuSection section);
    // The section with its first-time tutorial.
    virtual void OpenStore();
    virtual void OpenMap();
    virtual void OpenTeam();
    // Through the tab buttons, as a tap on the store tab.
    virtual void OpenSectionStore();
    // Turns the others out before the section's page in; None turns nothing.
    virtual void ShowHideSections(MenuSection section);
    virtual void HandleOnPageChanged(int newPageNumber);

  private:
    void OpenSectionWithTutorial(MenuSection section, const std::string& tutorialId);
    void HandleOnStoreCalled(UICoinsController* counter);
    void ShowHeader(bool show);
    bool IsPopUpQueued() const;
};

}  // namespace Vorta
