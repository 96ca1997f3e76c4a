#pragma once

#include "game/ui/base/UIWindowController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Image.h"

namespace Vorta {

// The in-run HUD window, held by the gameplay mode. It opens again when the run goes on
// after the continue pop-up.
class UIHUDGameplay : public UIWindowController {
    PLATFORM_TYPE(UIHUDGameplay, UIWindowController)

  public:
    // The wrist-device widget was hidden (true) or shown (false).
    static platform::Event<bool> OnShiftcoreHidden;

    // Holds the transformation buttons, one per alien of the team, in team order.
    platform::Ref<platform::GameObject> AlienContainer;
    // Full-screen fade over the run.
    platform::Ref<platform::Image> PanelFade;

    void BindEvents() override;
    void UnBindEvents() override;
    // Hides or shows the wrist-device widget and the alien team; comes with the HUD itself.
    virtual void HideShiftcore(bool /*hide*/, bool /*showAlienContainer*/, bool /*backToKade*/) {}
    // The fade panel on or off, when there is one.
    virtual void ActiveFade(bool active);
    virtual void HandleContinueGame();
    // The continue pop-up covers the run, so the HUD closes under it.
    void HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) override;
};

}  // namespace Vorta
