#pragma once

#include <string>

#include "game/ui/menus/UITeamConfigController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Vorta {

class UIHUDWinConditionsController;
class UILivesController;
class UIRecomendedTeamController;

// The last window before a run: the level's title, lives, objectives and recommended aliens,
// and the team panel. Each showing takes the current level and whether a run's scene is up;
// starting from the menu switches the scene in place to the run of the shown level, from a
// run's scene (after a level) it reloads the scene into that run. Closing only closes in the
// menu; anywhere else it reloads the scene into the menu. The team is read again whenever the
// team selection or an upgrade pop-up closes over it.
class UILevelInfoController : public UITeamConfigController {
    PLATFORM_TYPE(UILevelInfoController, UITeamConfigController)

  public:
    static constexpr const char* LEVEL_INFO_TITLE_KEY = "LEVEL_INFO_TITLE";

    platform::Ref<UILivesController> LivesController;
    platform::Ref<UIHUDWinConditionsController> WinConditionsController;
    platform::Ref<UIRecomendedTeamController> RecommendeAliensController;
    platform::Ref<platform::Text> Title;
    // A format of the level number; empty for "Level " and the number.
    std::string TitleFormatKey = LEVEL_INFO_TITLE_KEY;
    std::string LevelId;
    // Whether a run's gameplay mode was current when the window was shown.
    bool StartLevelDashAhead = false;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    void ClosePopUp(bool clearQueue) override;
    virtual void ClosePopUpButton();
    virtual void StartLevel();
    virtual void ShowTitleText();
    using UIWindowController::HandleOnPopUpDismissed;
    // A pop-up opened over this window has closed.
    virtual void HandleOnPopUpDismissed();
    virtual void HandleOnChangeLanguage(const std::string& language);
};

}  // namespace Vorta
