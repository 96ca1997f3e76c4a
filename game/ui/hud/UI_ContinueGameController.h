#pragma once

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Text.h"

namespace Vorta {

class UILivesController;

// The pop-up after a death with lives left: spend one life and go on from the last
// checkpoint, or give up. The run stays paused until one of the two is done.
class UI_ContinueGameController : public UIWindowController {
    PLATFORM_TYPE(UI_ContinueGameController, UIWindowController)

  public:
    static constexpr const char* LOSE_LIFE_ANIMATION_TRIGGER = "Loselife";

    // The run goes on after a continue.
    static platform::Event<> OnContinueGame;

    platform::Ref<platform::Text> LivesText;
    // Seconds between spending the life and going on.
    float ContinueTime = 1.f;
    platform::Ref<UILivesController> LivesController;
    // A continue is under way: both buttons are spent for this showing.
    bool ContinuePulse = false;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    virtual platform::Routine ContinueCoroutine();
    // The give-up button.
    virtual void Retry();
    // The continue button.
    virtual void ContinueLevel();
    virtual void ContinueLevelEnd();
    virtual void RestoreCameraPosition();

  private:
    void ShowLives();
};

}  // namespace Vorta
