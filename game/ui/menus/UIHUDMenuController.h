#pragma once

#include <string>

#include "game/flow/MenuSection.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/RectTransform.h"

namespace Vorta {

class UIHUDMenuButtonsController;

// The main menu's section pager (Store, Map, Team). While it is open the main-menu window
// is hidden; opening the section it already shows closes it and brings the menu back.
class UIHUDMenuController : public UIWindowController {
    PLATFORM_TYPE(UIHUDMenuController, UIWindowController)

  public:
    // Each time the pager closes.
    static platform::Event<UIHUDMenuController*> OnMenuClosed;

    platform::Ref<UIHUDMenuButtonsController> ButtonsController;
    // The section shown, or to show at the next opening.
    MenuSection StartingSection = MenuSection::None;
    platform::Ref<platform::RectTransform> MenuHeader;
    std::string TeamTutorialID;
    std::string MapTutorialID;
    std::string StoreTutorialID;
    bool IsShowed = false;

    void Open(bool instantAction, WindowCallback openedCallback) override;
    void Close(bool instantAction, WindowCallback closedCallback) override;
    virtual void OpenSection(MenuSection section);
    // The section with its first-time tutorial.
    virtual void OpenStore();
    virtual void OpenMap();
    virtual void OpenTeam();
    // Through the tab buttons, as a tap on the store tab.
    virtual void OpenSectionStore();

  private:
    void OpenSectionWithTutorial(MenuSection section, const std::string& tutorialId);
    void ShowHeader(bool show);
};

}  // namespace Vorta
