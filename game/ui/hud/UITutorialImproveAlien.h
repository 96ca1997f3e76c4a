#pragma once

#include "game/ui/hud/UITutorial.h"
#include "platform/loop/Event.h"

namespace Vorta {

// The overlay tutorial over the alien upgrade screen; its action asks that screen for its free
// level-up.
class UITutorialImproveAlien : public UITutorial {
    PLATFORM_TYPE(UITutorialImproveAlien, UITutorial)

  public:
    static platform::Event<> OnImproveAlienTutorial;

    void TutorialAction() override;
};

}  // namespace Vorta
