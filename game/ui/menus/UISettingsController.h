#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ui/base/UIWindowController.h"
#include "game/ui/menus/UISettingsOptionController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"
#include "platform/ui/Text.h"

namespace Vorta {

class VortaGameSettings;

// The settings window: four option toggles that save the live settings at once and switch the
// sound channels, the version, the language's name and the ways on to the language, credits
// and debug pop-ups. The chosen language is stored at the next save. Every way out goes through
// the pop-up manager's dismissal, so the window under it hears it go. Missing options, texts
// or buttons are skipped; without settings nothing is saved. The debug button shows, and the
// debug pop-up opens, only in a debug build.
class UISettingsController : public UIWindowController {
    PLATFORM_TYPE(UISettingsController, UIWindowController)

  public:
    platform::Ref<UISettingsOptionController> Music;
    platform::Ref<UISettingsOptionController> Sound;
    platform::Ref<UISettingsOptionController> Notifications;
    platform::Ref<UISettingsOptionController> ParentalControl;
    platform::Ref<platform::Text> Version;
    platform::Ref<platform::Text> LanguageText;
    // The name key of each language, indexed by its number.
    std::vector<std::string> LanguageKeys;
    platform::Ref<platform::GameObject> DebugButton;

    // The game manager's live settings, edited in place.
    std::shared_ptr<VortaGameSettings> Settings;

    // Raised by SaveAndClose during a run.
    static platform::Event<> OnSave;

    using UIWindowController::Close;

    void Init(bool forceLoad) override;
    void OnEnable() override;
    void BindEvents() override;
    void UnBindEvents() override;
    void InitControllers(bool forceLoad) override;
    void HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) override;
    virtual void Close();
    virtual void HandleOnChangeLanguage(const std::string& language);
    virtual void OpenDebugScreen();
    virtual void OpenTermsAndPolicy(bool isPolicy);

    void InitLanguageText();
    void Save();
    void SaveAndClose();
    void OpenLanguage();
    void OpenCredits();
    void OpenSupport() {}
    void OpenLegal() {}
    void OpenUrl(const std::string& /*url*/) {}
    void UISettingsOptionController_OnSettingOptionChanged(UISettingsOptionController* option,
                                                           bool isOn);
};

}  // namespace Vorta
