#pragma once

#include <memory>
#include <string>

#include "PlexaRunnerEngine/track/LevelData.h"
#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace PlexaRunnerEngine {
class UIManager;
}

namespace Vorta {

class UIHUDWinConditionsController;
class VortaLevelManager;

// The main menu's panel of the next level to play: its title ("Level 7", or the key's text
// with the number) and objectives, and the way into its level info. The title follows the
// language; a level without a record keeps the title it has. Closing the level info brings
// the main menu back unless the section pager is open.
class UIHUDLevelDetailsController : public UIBaseController {
    PLATFORM_TYPE(UIHUDLevelDetailsController, UIBaseController)

  public:
    static constexpr const char* LEVEL_TITLE_FORMAT_KEY = "MAIN_MENU_LEVEL";

    platform::Ref<platform::Text> Title;
    std::string LevelTitleFormatKey = LEVEL_TITLE_FORMAT_KEY;
    platform::Ref<UIHUDWinConditionsController> WinConditionsController;
    std::string LevelId;
    std::shared_ptr<PlexaRunnerEngine::LevelData> LevelData;
    platform::Ref<Vorta::VortaLevelManager> LevelManager;

    void Init(bool forceLoad) override;
    void InitControllers(bool forceLoad) override;
    void BindEvents() override;
    void UnBindEvents() override;
    virtual void ShowLevelInfo();
    virtual void LoadLevelDetails(const std::string& levelId);
    virtual void InitLevelDetails();
    virtual void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window);
    virtual void HandleOnChangeLanguage(const std::string& language);
};

}  // namespace Vorta
