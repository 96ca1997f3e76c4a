#pragma once

#include <string>

#include "game/progression/ArchievementController.h"

namespace Vorta {

// Counts completed levels: the first, the thirtieth and the sixtieth each into their own
// record, and every completion once all the catalogue's levels hold three stars into
// "Levelend_LVL_MAX".
class LevelsArchievementsController : public ArchievementController {
    PLATFORM_TYPE(LevelsArchievementsController, ArchievementController)

  public:
    static constexpr const char* LEVEL_ARCHIVEMENT_ID = "Levelend_";

    void VortaPlayerManager_OnLevelCompleted(const std::string& levelId) override;

  private:
    // Every catalogue level has a result, and none of two stars or fewer.
    static bool AllLevelsWithThreeStars();
};

}  // namespace Vorta
