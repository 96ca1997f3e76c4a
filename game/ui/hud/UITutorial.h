#pragma once

#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

class UIHUDMenuController;

// An overlay tutorial: step panels shown one at a time over a screen, clicked through by the
// player; it runs from `Init` until its last step is left. The step controls of a template call
// `TutorialAction`, `NextStep` or `FinishStepTutorial`; the kinds give `TutorialAction` its work
// (the base's does nothing).
class UITutorial : public UIWindowController {
    PLATFORM_TYPE(UITutorial, UIWindowController)

  public:
    // The caption, for the kinds that write it.
    platform::Ref<platform::Text> TutorialText;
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
    virtual void TutorialAction() {}

  protected:
    // The section pager of the menu mode's main menu; none outside the menu.
    static UIHUDMenuController* MainMenuController();
    void ShowStep(int index, bool shown);
};

}  // namespace Vorta
