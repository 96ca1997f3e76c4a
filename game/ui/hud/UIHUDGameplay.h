#pragma once

#include <memory>
#include <string>

#include "game/ui/base/UIWindowController.h"
#include "game/ui/hud/UIBoosterController.h"
#include "game/ui/hud/UIHUDCollectibleItemController.h"
#include "game/ui/hud/UIHUDHitPointsController.h"
#include "game/ui/hud/UIHUDScoreboardController.h"
#include "game/ui/hud/UIHUDShiftcoreController.h"
#include "game/ui/hud/UIHUDSkillsController.h"
#include "game/ui/hud/UIHUDWinConditionsController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/loop/Routine.h"
#include "platform/ui/Image.h"

namespace PlexaRunnerEngine {
class PlayerState;
}

namespace Vorta {

class TutorialData;

// The in-run HUD window, held by the gameplay mode. It sets its widgets up in a fixed order
// (each missing widget is skipped), closes while another pop-up covers the run and opens again
// after it, and turns the pause button and the back key into the pause pop-up. Pausing is
// refused during a gesture tutorial, while the hero is dead, and while the game is paused
// unless the booster selection is expanded. The wrist-device gauge and the alien team start
// hidden; the track, the level scripts and the pop-ups hide and show them. A hide cancels a show
// still waiting, so a hide within half a second of a show request stays. A HUD without a gauge
// never shows the device.
class UIHUDGameplay : public UIWindowController {
    PLATFORM_TYPE(UIHUDGameplay, UIWindowController)

  public:
    // Raised at the end of the widgets' set-up.
    static platform::Event<> OnUIHUDLoaded;
    // The wrist-device gauge was shown again.
    static platform::Event<> OnShiftcoreEnabled;
    // The wrist-device widget was hidden (true) or shown (false).
    static platform::Event<bool> OnShiftcoreHidden;

    static constexpr float kShowShiftcoreDelay = 0.5f;
    static constexpr float kBoosterIconInterval = 0.5f;
    // The hero's own form.
    static constexpr const char* KADE_ID = "Kade";

    platform::Ref<UIHUDScoreboardController> ScoreboardController;
    platform::Ref<UIHUDWinConditionsController> WinConditionsController;
    platform::Ref<UIBoosterController> BoostersController;
    platform::Ref<UIHUDShiftcoreController> ShiftcoreController;
    // The character portrait sits on the same object.
    platform::Ref<UIHUDHitPointsController> HitPointsController;
    platform::Ref<UIHUDCollectibleItemController> CollectibleItemController;
    platform::Ref<UIHUDSkillsController> SkillController;
    // The alien team, one picture per alien, in team order.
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
    // Hides the wrist-device gauge at once or shows it half a second later; with
    // showAlienContainer the alien team follows, with backToKade the portrait returns to the
    // hero and the skill button is reset and put away.
    virtual void HideShiftcore(bool hide, bool showAlienContainer, bool backToKade);
    // The gauge again, with the boosters' icons; reached through HideShiftcore's delayed call.
    void ShowShiftcore();
    // The alien team off (true) or on, when there is one.
    void DisableShiftcoreAliens(bool disable);
    // The fade panel on or off, when there is one.
    virtual void ActiveFade(bool active);
    virtual void Pause();
    void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) override;
    void HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) override;
    virtual void HandleContinueGame();
    virtual void HandleGamePause(bool pause);
    // Heard at the start of every hero state; the HUD itself does nothing then.
    virtual void HandleOnStartDie(PlexaRunnerEngine::PlayerState* state);

  private:
    // The icons of the hero's boosters in use, one every kBoosterIconInterval.
    void DrawActiveBoosters();
    platform::Routine ShowBoosterIcon(std::string boosterId, float delay);
    void HandleOnBoosterPopUpShowed(bool shown);
    void HandleOnPauseContinue();
    void HandleOnStartTutorialEvent(std::shared_ptr<TutorialData> tutorial);
    void HandleOnEndTutorialEvent(std::shared_ptr<TutorialData> tutorial);
    // The flags' part of a shown pop-up other than the tutorial.
    void ReactToShown(int id);
};

}  // namespace Vorta
