#pragma once

#include <string>

#include "game/track/SpecialActions.h"

namespace Vorta {

// The end of a level that tells the story on: its comic plays, then the next level starts.
class SpecialActionsFinishLevel001 : public SpecialActions {
    PLATFORM_TYPE(SpecialActionsFinishLevel001, SpecialActions)

  public:
    std::string NextLevelId;
    std::string CinematicId = "UI_Cinematic_01";
    bool MustShowExperienceScreen = false;
    bool MustGoToNextLevel = false;

    SpecialActionsFinishLevel001() = default;
    // Without a next level nothing happens.
    bool FinishLevelAction() override;

  protected:
    explicit SpecialActionsFinishLevel001(std::string cinematicId)
        : CinematicId(std::move(cinematicId)) {}
    // The comic, then the next level in the gameplay mode.
    void ShowStory();
};

}  // namespace Vorta
