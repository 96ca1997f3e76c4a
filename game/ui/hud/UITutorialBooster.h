#pragma once

#include <string>

#include "game/ui/hud/UITutorial.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// The overlay tutorial over the booster selection: its steps open the selection, pick a
// booster and start the run for the player, through the events the selection listens to. A
// second after it starts it pauses the game; a tutorial without steps does neither.
class UITutorialBooster : public UITutorial {
    PLATFORM_TYPE(UITutorialBooster, UITutorial)

  public:
    static constexpr const char* TUTORIAL_BOOSTER_ID = "CoinMagnet";

    // The tutorial has begun: the selection stops closing by itself.
    static platform::Event<> OnBoosterTutorialStart;
    // The selection expands.
    static platform::Event<> OnOpenBoosterTutorial;
    // The tile of this booster is selected, owned or not.
    static platform::Event<std::string> OnSelectBoosterTutorial;
    // The selection uses its boosters.
    static platform::Event<> OnSelectRunTutorial;

    void Init(bool forceLoad) override;
    // Step 0 opens the selection, step 4 picks the booster, step 5 runs; every step moves on.
    void TutorialAction() override;

  private:
    platform::Routine PauseAfterStart();
};

}  // namespace Vorta
