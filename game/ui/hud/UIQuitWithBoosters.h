#pragma once

#include "game/ui/base/UIWindowController.h"

namespace Vorta {

// The confirmation the pause pop-up asks for before a restart or a quit to the menu while the
// hero has boosters in use, since leaving the run loses them. It takes what was asked from the
// pause pop-up's notice, heard while it is shown. Back, and the back key whatever the queue
// holds, close it and the pause pop-up shows again; confirming leaves as the pause pop-up would.
class UIQuitWithBoosters : public UIWindowController {
    PLATFORM_TYPE(UIQuitWithBoosters, UIWindowController)

  public:
    // To the menu rather than a restart.
    bool Exit = false;
    bool WithAnimation = false;

    void BindEvents() override;
    void UnBindEvents() override;
    void BackButtonPressed(bool thereArePopUpsInQueue) override;
    virtual void Back();
    virtual void QuitRestart();
    void ConfigPopUp(bool exit, bool withAnimation);
};

}  // namespace Vorta
