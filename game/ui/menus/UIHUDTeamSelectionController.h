#pragma once

#include <string>

#include "game/ui/base/UIWindowController.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The team selection window, where one slot of the team takes an alien and an item. The
// portraits follow its item taps through OnChangeItemSelected: the item id, the alien id of
// the chosen slot and whether the item is now equipped on it (false also when the tap changed
// nothing).
class UIHUDTeamSelectionController : public UIWindowController {
    PLATFORM_TYPE(UIHUDTeamSelectionController, UIWindowController)

  public:
    static platform::Event<std::string, std::string, bool> OnChangeItemSelected;
};

}  // namespace Vorta
