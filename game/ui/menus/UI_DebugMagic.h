#pragma once

#include <string>

#include "game/ui/base/UIWindowController.h"

namespace Vorta {

// The testers' shortcuts window, opened only in a debug build. Unlocking stores a three-star
// result for a level through the player manager's rules, which opens every level up to the next
// one within the configured top level, and reopens the menu on the map. The buttons also grant
// 100 coins or 100 hard coins, and go back to the menu.
class UI_DebugMagic : public UIWindowController {
    PLATFORM_TYPE(UI_DebugMagic, UIWindowController)

  public:
    static constexpr const char* LAST_LEVEL_ID = "LVL_0120";
    static constexpr const char* FIRST_ADVENTURE_LAST_LEVEL_ID = "LVL_0030";
    static constexpr const char* SECOND_ADVENTURE_LAST_LEVEL_ID = "LVL_0060";
    static constexpr float GRANTED_AMOUNT = 100.f;

    static void UnLockLevelsUntilLevelId(const std::string& levelId);
    // Up to the last level of the game.
    static void UnLockAllLevels();
    static void UnLockAllA1Levels();
    static void UnLockAllA2Levels();

    void LocalUnLockAllLevels();
    void AddCoins();
    // Hard coins: the currency experience is bought with.
    void AddExperience();
    void Exit();

  private:
    static void ReloadMenu(int sectionToOpen);
};

}  // namespace Vorta
