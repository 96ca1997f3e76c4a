#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {
class PlayerController;
}

namespace Vorta {

class TransformationManager;

// A level's own behaviour at the start of its run or at the end of its post-run screens,
// listed by the gameplay scene's special actions manager.
class SpecialActions : public platform::Behaviour {
    PLATFORM_TYPE(SpecialActions, platform::Behaviour)

  public:
    std::string ActionId;
    // The level ("LVL_" and four digits) the action serves.
    std::string AffectedLevelId;
    // The callers run the action only when this is set.
    bool IsActive = false;

    virtual void StartLevelAction() {}
    // True when the action took the end of the level over; false leaves the usual post-run
    // step to the caller.
    virtual bool FinishLevelAction() { return false; }

  protected:
    // The scene's hero controller, or none.
    static PlexaRunnerEngine::PlayerController* Hero();
    // The hero's wrist device, or none.
    static Vorta::TransformationManager* TransformationManager();
    // The hero, when there is one, stops reacting to gestures until something gives them back.
    static void DisableHeroGestures();
};

}  // namespace Vorta
