#pragma once

#include <string>

#include "game/ui/base/UIWindowController.h"

namespace Vorta {

// The testers' shortcuts window. Unlocking stores a three-star result for a level, which
// opens every level up to the next one, and reopens the menu on the map.
class UI_DebugMagic : public UIWindowController {
    PLATFORM_TYPE(UI_DebugMagic, UIWindowController)

  public:
    static void UnLockLevelsUntilLevelId(const std::string& levelId);
    // Up to the last level of the game.
    static void UnLockAllLevels();
};

}  // namespace Vorta
