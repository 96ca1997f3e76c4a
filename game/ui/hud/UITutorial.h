#pragma once

#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vorta {

// An overlay tutorial: step panels shown one at a time over a screen, clicked through by the
// player; it runs from `Init` until its last step is left.
class UITutorial : public UIWindowController {
    PLATFORM_TYPE(UITutorial, UIWindowController)

    std::vector<platform::Ref<platform::GameObject>> TutorialsSteps;
    bool InCourse = false;
    // Steps not yet left.
    int TutorialStepsCount = 0;
    int ActualStep = 0;

    // Shows the first step; a tutorial without steps never starts.
    void Init(bool forceLoad) override;
    virtual void NextStep();
    // The tutorial's component goes; its step objects, hidden by then, stay.
    virtual void FinishTutorial();
    // Skips to the end.
    virtual void FinishStepTutorial();
    virtual void BackButtonTutorial();

  private:
    void ShowStep(int index, bool shown);
};

}  // namespace Vorta
