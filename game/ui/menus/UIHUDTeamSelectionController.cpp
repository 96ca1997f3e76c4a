#include "game/ui/menus/UIHUDTeamSelectionController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDTeamSelectionController, "Vorta.UIHUDTeamSelectionController") {}

namespace Vorta {

platform::Event<std::string, std::string, bool> UIHUDTeamSelectionController::OnChangeItemSelected;

}  // namespace Vorta
