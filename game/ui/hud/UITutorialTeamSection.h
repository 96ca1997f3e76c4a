#pragma once

#include "game/ui/hud/UITutorial.h"

namespace Vorta {

// The overlay tutorial over the main menu's Team section: its action opens the Team selection
// for the first team slot, whose own first-time tutorial takes over. Outside the menu it only
// moves on.
class UITutorialTeamSection : public UITutorial {
    PLATFORM_TYPE(UITutorialTeamSection, UITutorial)

  public:
    void TutorialAction() override;
};

}  // namespace Vorta
