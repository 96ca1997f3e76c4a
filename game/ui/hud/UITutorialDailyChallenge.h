#pragma once

#include "game/ui/hud/UITutorial.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// The overlay tutorial of the daily challenge screen. Its last step plays "Out" on the step's
// own animator (when it has one) before the tutorial goes; the tutorial's object then hides
// and is destroyed a second later. Steps left while it leaves are ignored.
class UITutorialDailyChallenge : public UITutorial {
    PLATFORM_TYPE(UITutorialDailyChallenge, UITutorial)

  public:
    static constexpr const char* OUT_TRIGGER_NAME = "Out";

    void NextStep() override;
    void FinishTutorial() override;
    // A step's action only moves the tutorial on.
    void TutorialAction() override;

  private:
    platform::Routine FinishAfterOut();

    bool leaving_ = false;
};

}  // namespace Vorta
