#pragma once

#include "game/ui/base/UIWindowController.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

class UICoinsController;
class UIHUDDailyChallengeController;
class UIHUDWinConditionsController;
class UILevelStarsController;
class UIScoreController;

// The pause pop-up: pauses the game at each showing and shows the level's objectives and stars,
// the player's coins, the run score and the daily challenge. Continue resumes the game only
// when the window root's out animation has ended, also when the window itself closes at once.
// Restart and quit ask for confirmation while the hero has boosters in use, and leave the game
// paused until the scene reloads. Under the settings window it stays open but unseen and lets
// touches through; it comes back whenever the settings window goes, saved or not. Missing
// widgets are skipped; without a window root the settings are not opened and a close resumes
// at once.
class UIPauseController : public UIWindowController {
    PLATFORM_TYPE(UIPauseController, UIWindowController)

  public:
    // The player went back to the run.
    static platform::Event<> OnPauseContinue;
    // Leaving needs confirmation: to the menu rather than a restart, and with the close
    // animation.
    static platform::Event<bool, bool> OnRestartQuit;

    platform::Ref<UILevelStarsController> StarsController;
    platform::Ref<UIHUDWinConditionsController> WinConditionsController;
    platform::Ref<UICoinsController> CoinsController;
    platform::Ref<UIHUDDailyChallengeController> DailyChallengeController;
    platform::Ref<UIScoreController> ScoreController;
    // Continue closes the window with its close animation.
    bool CloseWithAnimation = true;
    // Restart and quit close the window with its close animation.
    bool ExitWithAnimation = true;

    // What Restart (false) or quitting to the menu (true) does once the window has closed; the
    // quit-with-boosters confirmation ends the same way.
    static void LeaveLevel(bool toMenu);

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    // The window root's out animation resumes the game and dismisses the root, keeping the
    // queue whatever clearQueue says.
    void ClosePopUp(bool clearQueue) override;
    void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) override;
    virtual void Continue();
    virtual void Restart();
    virtual void GoToMenu();
    virtual void OpenSettings();
    // The settings were saved: the window shows and takes touches again.
    virtual void SaveAndClose();
    virtual void Pause();

  private:
    void RestartOrQuit(bool toMenu);
    // Unseen and letting touches through (hidden), or the other way round.
    void SetHidden(bool hidden);
};

}  // namespace Vorta
