#pragma once

#include "game/ui/base/UIWindowController.h"

namespace Vorta {

// The exit confirmation: go back to the game, or quit the application (the loop stops after
// that frame). The back key closes it whatever else is queued.
class UI_ExitGame : public UIWindowController {
    PLATFORM_TYPE(UI_ExitGame, UIWindowController)

  public:
    void BackButtonPressed(bool thereArePopUpsInQueue) override;
    virtual void ContinueOnGame();
    virtual void ExitGame();
};

}  // namespace Vorta
