/*
 * Reaches the team section controller through the main menu and asks it for the selection of slot
 * 0. A missing menu or section controller skips that request, and the tutorial advances
 * regardless.
 */
#include "game/ui/hud/UITutorialTeamSection.h"

#include "game/ui/menus/UIHUDMenuController.h"
#include "game/ui/menus/UIHUDTeamSectionController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialTeamSection, "Vorta.UITutorialTeamSection") {}

namespace Vorta {
namespace {

constexpr int kFirstTeamSlot = 0;

}  // namespace

void UITutorialTeamSection::TutorialAction() {
    UIHUDMenuController* menu = MainMenuController();
    if (UITeamConfigController* team = menu ? menu->TeamSectionController.Get() : nullptr)
        team->ShowTeamSelection(kFirstTeamSlot);
    NextStep();
}

}  // namespace Vorta
