#pragma once

#include <vector>

#include "game/ui/hud/UIHUDGameplay.h"

namespace Vorta::testing {

// A run's HUD that remembers its wrist-device requests, as (hide, showAlienContainer,
// backToKade).
class HudRecorder : public UIHUDGameplay {
    PLATFORM_TYPE(HudRecorder, UIHUDGameplay)

  public:
    void HideShiftcore(bool hide, bool showAlienContainer, bool backToKade) override {
        calls.push_back({hide, showAlienContainer, backToKade});
    }
    std::vector<std::vector<bool>> calls;
};

}  // namespace Vorta::testing
