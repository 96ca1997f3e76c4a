#pragma once

#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "game/ui/hud/UIHUDBoosterComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Button.h"

namespace Vorta {

// The booster selection offered at the start of a run. It shows collapsed while the run goes
// on and closes by itself after AutoCloseTime seconds untouched, or when the game pauses; its
// open button expands it and pauses the game, its use button resumes the game, spends the
// selected boosters on the hero and closes it. A tile that sends the player to the item
// details marks it IsDisplayed, so that being shown again expands it a second later. During
// a booster tutorial it closes only by use. It expands only with both buttons and an animator
// and not while closing; missing managers skip their part of the use.
class UIHUDBoostersController : public UIWindowController {
    PLATFORM_TYPE(UIHUDBoostersController, UIWindowController)

  public:
    static constexpr float kAutoCloseSeconds = 3.f;
    static constexpr float kReopenDelay = 1.f;
    static constexpr const char* kDisplayTrigger = "Display";
    static constexpr const char* kDisplayOutTrigger = "Display_out";

    // The selection went by itself, by a pause or after use.
    static platform::Event<> OnBoosterPopUpOut;
    // The selection was expanded (true) or has gone (false).
    static platform::Event<bool> OnBoosterPopUpShowed;

    std::vector<platform::Ref<UIHUDBoosterComponent>> Boosters;
    // The auto-close countdown runs.
    bool IsActiveAndNoTouch = false;
    float AutoCloseTime = kAutoCloseSeconds;
    platform::Ref<platform::GameObject> OpenButton;
    platform::Ref<platform::GameObject> UseButton;
    // Takes part in the booster tutorial.
    bool IsPopUp = false;
    bool IsTutorialActive = false;
    bool IsDisplayed = false;

    void InitControllers(bool forceLoad) override;
    void Update() override;
    void BindEvents() override;
    void UnBindEvents() override;
    // Only a window that takes part in the booster tutorial offers its tutorial.
    bool CheckForTutorials() override;
    // Animated, the callback waits for the close animation to end.
    void Close(bool instantAction, WindowCallback closedCallback) override;
    void ClosePopUp(bool clearQueue) override;
    virtual void OpenBoosterSelection();
    virtual void UseBoosters();
    virtual void HandleOnGamePause(bool pause);
    virtual void HideBoosterSelection(bool pause);
    virtual void HandleOnBoosterTutorialStart();
    virtual void HandleOnOpenBoosterTutorial();
    virtual void HandleOnSelectRunTutorial();

  private:
    // OnBoosterPopUpOut, then the pop-up goes.
    void Leave();
    void SpendSelectedBoosters();
    platform::Button* UseButtonComponent() const;
};

}  // namespace Vorta
