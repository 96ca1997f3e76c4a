#pragma once

#include <string>

#include "game/progression/ArchievementController.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}

namespace Vorta {

// Counts transformations: any alien into "TransformInto_Alien", and each alien into the
// records named after it and their own amount, written shortest ("TransformInto_Dashrex_10"
// for an amount of 10), so a record whose name and amount disagree never counts.
class TransformArchievementsController : public ArchievementController {
    PLATFORM_TYPE(TransformArchievementsController, ArchievementController)

  public:
    static constexpr const char* TRANSFORM_INTO_ARCHIVEMENT_ID = "TransformInto";

    void BindEvents() override;
    void UnBindEvents() override;
    virtual void TransformationManager_OnTransformed(PlexaRunnerEngine::GameCharacter* character);

  private:
    static constexpr const char* kAnyAlienId = "TransformInto_Alien";
    static constexpr const char* kAlienIdPrefix = "TransformInto_";
};

}  // namespace Vorta
