#pragma once

#include <memory>

#include "game/ui/base/UIWindowController.h"
#include "game/ui/hud/UIHUDHitPointsController.h"
#include "game/ui/hud/UIHUDScoreboardController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Image.h"

namespace Vorta {

class TutorialData;

// The in-run HUD window, held by the gameplay mode. It sets its widgets up in a fixed order
// (each missing widget is skipped), closes while another pop-up covers the run and opens again
// after it, and turns the pause button and the back key into the pause pop-up. Pausing is
// refused during a gesture tutorial, while the hero is dead, and while the game is paused
// unless the booster selection is expanded.
class UIHUDGameplay : public UIWindowController {
    PLATFORM_TYPE(UIHUDGameplay, UIWindowController)

  public:
    // Raised at the end of the widgets' set-up.
    static platform::Event<> OnUIHUDLoaded;
    // The wrist-device gauge was shown again.
    static platform::Event<> OnShiftcoreEnabled;
    // The wrist-device widget was hidden (true) or shown (false).
    static platform::Event<bool> OnShiftcoreHidden;

    platform::Ref<UIHUDScoreboardController> ScoreboardController;
    platform::Ref<UIHUDHitPointsController> HitPointsController;
    // Holds the transformation buttons, one per alien of the team, in team order.
    platform::Ref<platform::GameObject> AlienContainer;
    bool CanPauseGame = true;
    // Full-screen fade over the run.
    platform::Ref<platform::Image> PanelFade;
    // The pause pop-up is up.
    bool PauseFlag = false;
    bool LevelCompleteFlag = false;
    // A pop-up opened from the pause pop-up has just gone, so the pause pop-up shows again.
    bool SettingsFlag = false;
    // The booster selection is expanded.
    bool BoostersFlag = false;

    void InitControllers(bool forceLoad) override;
    void OnEnable() override;
    void BindEvents() override;
    void UnBindEvents() override;
    void BackButtonPressed(bool thereArePopUpsInQueue) override;
    // Hides or shows the wrist-device widget and the alien team; comes with the HUD itself.
    virtual void HideShiftcore(bool /*hide*/, bool /*showAlienContainer*/, bool /*backToKade*/) {}
    // The transformation buttons' container off (true) or on, when there is one.
    void DisableShiftcoreAliens(bool disable);
    // The fade panel on or off, when there is one.
    virtual void ActiveFade(bool active);
    virtual void Pause();
    void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) override;
    void HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) override;
    virtual void HandleContinueGame();
    virtual void HandleGamePause(bool pause);

  private:
    void HandleOnStartTutorialEvent(std::shared_ptr<TutorialData> tutorial);
    void HandleOnEndTutorialEvent(std::shared_ptr<TutorialData> tutorial);
    // The flags' part of a shown pop-up other than the tutorial.
    void ReactToShown(int id);
};

}  // namespace Vorta
