#pragma once

#include <string>
#include <vector>

#include "game/progression/GestureTutorialEvent.h"
#include "platform/loop/Routine.h"

namespace PlexaRunnerEngine {
class GameCharacter;
}

namespace Vorta {

class TransformationManager;

// A step that waits for the hero to transform. It can narrow the HUD's buttons to the alien
// to use (putting the first valid alien in the team's first slot when the team has none of
// them), charges the device fully and, on the transformation's start, gives the alien its
// full time and the hero his gestures back. Without a transformation manager, a team or a
// HUD it logs and goes on with what there is.
class TransformIntoAlienTutorialEvent : public GestureTutorialEvent {
    PLATFORM_TYPE(TransformIntoAlienTutorialEvent, GestureTutorialEvent)

  public:
    static constexpr float kRechargeDelay = 0.2f;
    // What is left of a running transformation, so that it ends at once.
    static constexpr float kEndingTransformationTime = 0.01f;

    bool ModifyShiftcoreOptions = false;
    std::vector<std::string> ValidAliens;
    // The team slot of the alien to use; -1 when none.
    int AlienToTransformIndex = -1;

    void StartEvent() override;
    void EndEvent() override;
    void BindEvents() override;
    void UnBindEvents() override;

  private:
    void NarrowOptions(Vorta::TransformationManager& transformation);
    // The team's first slot that holds a valid alien; -1 when none.
    int ValidSlot(const std::vector<std::string>& team) const;
    void ShowOnFirstAlienWidget(const std::string& alienId);
    platform::Routine FullCharge();
    void HandleOnTransformationStart(PlexaRunnerEngine::GameCharacter* character);
};

}  // namespace Vorta
