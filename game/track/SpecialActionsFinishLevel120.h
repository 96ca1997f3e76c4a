#pragma once

#include <string>

#include "game/track/SpecialActions.h"

namespace Vorta {

// The last level's end: the map, with the news that there are no more levels.
class SpecialActionsFinishLevel120 : public SpecialActions {
    PLATFORM_TYPE(SpecialActionsFinishLevel120, SpecialActions)

  public:
    // Read by nothing: the last level has no next one.
    std::string NextLevelId;
    bool MustShowExperienceScreen = false;
    bool MustGoToNextLevel = false;

    bool FinishLevelAction() override;
};

}  // namespace Vorta
