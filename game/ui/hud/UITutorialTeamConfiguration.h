#pragma once

#include <string>

#include "game/ui/hud/UITutorial.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The overlay tutorial over the Team selection: its steps pick an alien and an item for the
// player, through the events the selection listens to, then leave every pop-up for the main
// menu's map section, whose own first-time tutorial takes over. The cleared pop-ups are
// destroyed at the end of that frame, so that step opens none.
class UITutorialTeamConfiguration : public UITutorial {
    PLATFORM_TYPE(UITutorialTeamConfiguration, UITutorial)

  public:
    static constexpr const char* TUTORIAL_ALIEN_ID = "Crystallor";
    static constexpr const char* TUTORIAL_ITEM_ID = "Attack1";

    // The selection picks the alien of this id.
    static platform::Event<std::string> OnSelectAlienTutorial;
    // The selection picks the item of this id.
    static platform::Event<std::string> OnSelectItemTutorial;

    // Step 3 picks the alien, step 4 the item, step 5 goes to the map; every step moves on.
    void TutorialAction() override;

  private:
    static void GoToMap();
};

}  // namespace Vorta
