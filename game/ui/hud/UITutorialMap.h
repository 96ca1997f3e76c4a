#pragma once

#include "game/ui/hud/UITutorial.h"

namespace Vorta {

// The overlay tutorial over the map section: its action opens the level info of the level the
// menu walkthrough leads to, in place of the pop-up shown.
class UITutorialMap : public UITutorial {
    PLATFORM_TYPE(UITutorialMap, UITutorial)

  public:
    static constexpr const char* TUTORIAL_LEVEL_ID = "LVL_0003";

    void TutorialAction() override;
};

}  // namespace Vorta
