#pragma once

#include "game/ui/hud/UITutorial.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The overlay tutorial over the wrist-device upgrade screen; its action asks that screen for its
// free level-up.
class UITutorialImproveShiftcore : public UITutorial {
    PLATFORM_TYPE(UITutorialImproveShiftcore, UITutorial)

  public:
    static platform::Event<> OnImproveShiftcoreTutorial;

    void TutorialAction() override;
};

}  // namespace Vorta
