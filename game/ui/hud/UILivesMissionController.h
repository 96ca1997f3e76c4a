#pragma once

#include <string>

#include "game/ui/hud/UIMissionController.h"

namespace Vorta {

// The extra-life notice: the coins that earn a life with the coin word, and the life text with
// the one life in its first placeholder. A text that is not set is skipped; a life text that
// does not format is shown as it stands, and without the language manager both texts stay as
// authored.
class UILivesMissionController : public UIMissionController {
    PLATFORM_TYPE(UILivesMissionController, UIMissionController)

  public:
    // Language keys.
    std::string LiveTextValueId;
    std::string CoinsTextValueId;
    platform::Ref<platform::Text> CoinsText;

    void LoadMission() override;
};

}  // namespace Vorta
