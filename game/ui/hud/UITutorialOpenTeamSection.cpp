/*
 * Opens the Team section through the main menu controller when there is one, and advances the
 * tutorial either way.
 */
#include "game/ui/hud/UITutorialOpenTeamSection.h"

#include "game/ui/menus/UIHUDMenuController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UITutorialOpenTeamSection, "Vorta.UITutorialOpenTeamSection") {}

namespace Vorta {

void UITutorialOpenTeamSection::TutorialAction() {
    if (UIHUDMenuController* menu = MainMenuController()) menu->OpenTeam();
    NextStep();
}

}  // namespace Vorta
