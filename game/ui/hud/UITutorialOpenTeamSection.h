#pragma once

#include "game/ui/hud/UITutorial.h"

namespace Vorta {

// The first overlay tutorial of the menu walkthrough: its action opens the main menu's Team
// section, whose own first-time tutorial takes over. Outside the menu it only moves on.
class UITutorialOpenTeamSection : public UITutorial {
    PLATFORM_TYPE(UITutorialOpenTeamSection, UITutorial)

  public:
    void TutorialAction() override;
};

}  // namespace Vorta
