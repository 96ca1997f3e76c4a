#pragma once

#include <string>

#include "game/ui/hud/UITutorial.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The overlay tutorial over the booster selection: its steps open the selection, pick a
// booster and start the run for the player, through the events the selection listens to.
class UITutorialBooster : public UITutorial {
    PLATFORM_TYPE(UITutorialBooster, UITutorial)

  public:
    // The tutorial has begun: the selection stops closing by itself.
    static platform::Event<> OnBoosterTutorialStart;
    // The selection expands.
    static platform::Event<> OnOpenBoosterTutorial;
    // The tile of this booster is selected, owned or not.
    static platform::Event<std::string> OnSelectBoosterTutorial;
    // The selection uses its boosters.
    static platform::Event<> OnSelectRunTutorial;
};

}  // namespace Vorta
