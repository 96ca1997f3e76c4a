#include "game/ui/menus/UIHUDMenuController.h"

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaMenuGameMode.h"
#include "game/ui/menus/UIHUDMenuButtonsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDMenuController, "Vorta.UIHUDMenuController") {
    using Vorta::UIHUDMenuController;
    type.Field("ButtonsController", &UIHUDMenuController::ButtonsController);
    type.Field("MenuHeader", &UIHUDMenuController::MenuHeader);
    type.Field("TeamTutorialID", &UIHUDMenuController::TeamTutorialID);
    type.Field("MapTutorialID", &UIHUDMenuController::MapTutorialID);
    type.Field("StoreTutorialID", &UIHUDMenuController::StoreTutorialID);
    type.Method("OpenStore", &UIHUDMenuController::OpenStore);
    type.Method("OpenMap", &UIHUDMenuController::OpenMap);
    type.Method("OpenTeam", &UIHUDMenuController::OpenTeam);
}

namespace Vorta {

platform::Event<UIHUDMenuController*> UIHUDMenuController::OnMenuClosed;

void UIHUDMenuController::Open(bool instantAction, WindowCallback openedCallback) {
    UIWindowController::Open(instantAction, std::move(openedCallback));
    IsShowed = true;
}

void UIHUDMenuController::Close(bool instantAction, WindowCallback closedCallback) {
    UIWindowController::Close(instantAction, std::move(closedCallback));
    IsShowed = false;
    StartingSection = MenuSection::None;
    OnMenuClosed.Raise(this);
}

void UIHUDMenuController::OpenSection(MenuSection section) {
    const MenuSection previous = StartingSection;
    StartingSection = section;
    if (IsShowed && section != previous) return;
    VortaGameManager* game = VortaGameManager::Instance();
    VortaMenuGameMode* menu = game ? game->CurrentMenuGameMode() : nullptr;
    if (IsShowed) {
        Close(true, nullptr);
        ShowHeader(true);
        if (menu) menu->ShowMainMenu(true);
    } else {
        Open(true, nullptr);
        ShowHeader(false);
        if (menu) menu->HideMainMenu();
    }
}

void UIHUDMenuController::ShowHeader(bool show) {
    if (MenuHeader) MenuHeader->gameObject()->SetActive(show);
}

void UIHUDMenuController::OpenSectionWithTutorial(MenuSection section,
                                                  const std::string& tutorialId) {
    OpenSection(section);
    if (tutorialId.empty()) return;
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
    if (auto* buttons = ButtonsController.Get()) buttons->OpenStore();
}

}  // namespace Vorta
