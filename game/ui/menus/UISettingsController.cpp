/*
 * Runs the settings window on the game manager's settings object, which it shares and edits in
 * place. InitControllers lets each toggle load its state; from then on a toggle's change event
 * leads to Save, which copies all the toggles and the language into the settings and has the game
 * manager apply them. The language name is written again when the language changes and when the
 * language pop-up is dismissed. BindEvents and UnBindEvents must stay paired, since the events
 * they use outlive the window.
 */
#include "game/ui/menus/UISettingsController.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/ui/UIManager.h"
#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameSettings.h"
#include "game/publisher/VortaAnalyticsManager.h"
#include "game/services/VortaLanguageManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "game/ui/base/VortaPopUpType.h"
#include "platform/core/Require.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/Localization.h"

PLATFORM_REGISTER(Vorta::UISettingsController, "Vorta.UISettingsController") {
    using Vorta::UISettingsController;
    type.Field("Music", &UISettingsController::Music);
    type.Field("Sound", &UISettingsController::Sound);
    type.Field("Notifications", &UISettingsController::Notifications);
    type.Field("ParentalControl", &UISettingsController::ParentalControl);
    type.Field("Version", &UISettingsController::Version);
    type.Field("LanguageText", &UISettingsController::LanguageText);
    type.Field("LanguageKeys", &UISettingsController::LanguageKeys);
    type.Field("DebugButton", &UISettingsController::DebugButton);
    type.Method("SaveAndClose", &UISettingsController::SaveAndClose);
    // The cast picks the Close without arguments, as the base class's overloads are visible under
    // the same name.
    type.Method("Close",
                static_cast<void (UISettingsController::*)()>(&UISettingsController::Close));
    type.Method("OpenLanguage", &UISettingsController::OpenLanguage);
    type.Method("OpenCredits", &UISettingsController::OpenCredits);
    type.Method("OpenTermsAndPolicy", &UISettingsController::OpenTermsAndPolicy);
    type.Method("OpenDebugScreen", &UISettingsController::OpenDebugScreen);
}

namespace Vorta {

platform::Event<> UISettingsController::OnSave;

void UISettingsController::Init(bool forceLoad) {
    // Settings are fetched before the base Init. If the object is of another type the cast gives
    // null, and Save then returns at once.
    if (!IsInitialized() || forceLoad) {
        VortaGameManager* game = platform::Require(VortaGameManager::Instance());
        Settings = std::dynamic_pointer_cast<VortaGameSettings>(game->Settings());
    }
    UIWindowController::Init(forceLoad);
}

// The menu is tracked on every enabling, so a window hidden and shown again counts once more.
void UISettingsController::OnEnable() {
    UIWindowController::OnEnable();
    if (auto* game = VortaGameManager::Instance())
        if (auto* analytics = game->VortaAnalyticsManager()) analytics->TrackGameMenu();
}

// Both events hold this window as their target, so each subscription needs its counterpart in
// UnBindEvents; one left behind would call a destroyed window.
void UISettingsController::BindEvents() {
    UISettingsOptionController::OnSettingOptionChanged.Subscribe(
        this, &UISettingsController::UISettingsOptionController_OnSettingOptionChanged);
    platform::Localization::LanguageChanged().Subscribe(
        this, &UISettingsController::HandleOnChangeLanguage);
}

void UISettingsController::UnBindEvents() {
    platform::Localization::LanguageChanged().Unsubscribe(
        this, &UISettingsController::HandleOnChangeLanguage);
    UISettingsOptionController::OnSettingOptionChanged.Unsubscribe(
        this, &UISettingsController::UISettingsOptionController_OnSettingOptionChanged);
}

void UISettingsController::InitControllers(bool forceLoad) {
    for (auto* option : {Music.Get(), Sound.Get(), Notifications.Get(), ParentalControl.Get()})
        if (option) option->InitControllers(forceLoad);
    if (auto* version = Version.Get()) {
        VortaGameManager* game = platform::Require(VortaGameManager::Instance());
        version->SetText("v" + game->GetCurrentVersion());
    }
    InitLanguageText();
    if (auto* button = DebugButton.Get())
        button->SetActive(PlexaRunnerEngine::Debug::isDebugBuild());
}

void UISettingsController::InitLanguageText() {
    platform::Text* text = LanguageText.Get();
    auto* languages = VortaLanguageManager::Instance();
    if (!text || !languages) return;
    // A negative language number turns into a huge index here and fails the bound check, so the
    // text stays as it is, just as for a language without a key.
    const auto index = static_cast<size_t>(languages->CurrentLanguage);
    if (index < LanguageKeys.size())
        languages->ChangeTextValueByTextId(LanguageKeys[index], text, true);
}

// The base class handles the dismissal first; the window may be null, hence the check before its
// type is read.
void UISettingsController::HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* window) {
    UIWindowController::HandleOnPopUpDismissed(window);
    if (window && window->PopUpType == static_cast<int>(VortaPopUpType::Language))
        InitLanguageText();
}

void UISettingsController::HandleOnChangeLanguage(const std::string& /*language*/) {
    InitLanguageText();
}

// The arguments are not needed, because the toggle flips its IsOn before raising the event and
// Save reads the state of every toggle.
void UISettingsController::UISettingsOptionController_OnSettingOptionChanged(
    UISettingsOptionController* /*option*/, bool /*isOn*/) {
    Save();
}

void UISettingsController::Save() {
    if (!Settings) return;
    // The option's Type, not the member holding it, decides which setting is written. An option of
    // type Music with IsOn false sets MusicEnabled to false.
    for (auto* option : {Music.Get(), Sound.Get(), Notifications.Get(), ParentalControl.Get()})
        if (option)
            if (bool* setting = UISettingsOptionController::SettingOf(*Settings, option->Type))
                *setting = option->IsOn;
    // Without a language manager the language already stored is kept.
    if (auto* languages = VortaLanguageManager::Instance())
        Settings->CurrentLanguage = static_cast<int>(languages->CurrentLanguage);
    VortaGameManager* game = platform::Require(VortaGameManager::Instance());
    // The settings are handed over first and applied second, so what is applied includes the
    // values just written.
    game->ChangeSettings(Settings);
    game->ApplySetting();
}

// Saving comes before closing, and OnSave is raised last, when the new settings are already
// applied and the closing has been requested.
void UISettingsController::SaveAndClose() {
    Save();
    Close();
    auto* game = VortaGameManager::Instance();
    if (game && game->IsGameplayGameMode()) OnSave.Raise();
}

void UISettingsController::Close() {
    ClosePopUp(false);
}

void UISettingsController::OpenLanguage() {
    ShowPopUp(static_cast<int>(VortaPopUpType::Language), false);
}

// The window stays on the stack, hidden, and is shown again once the credits go.
void UISettingsController::OpenCredits() {
    // The callback hides the window it is given before asking for the credits, and works only on
    // that argument, so it captures nothing.
    Close(false, [](UIWindowController* window) {
        window->gameObject()->SetActive(false);
        if (auto* popUps = VortaPopUpManager::Instance())
            popUps->Show(static_cast<int>(VortaPopUpType::Credits), false);
    });
}

// No page is opened. The window leaves the stack, so none stays hidden on it.
void UISettingsController::OpenTermsAndPolicy(bool /*isPolicy*/) {
    ClosePopUp(false);
}

// The build is checked here as well as on the button, because this method is registered by name
// and DebugButton may not be set.
void UISettingsController::OpenDebugScreen() {
    if (!PlexaRunnerEngine::Debug::isDebugBuild()) return;
    if (auto* popUps = VortaPopUpManager::Instance())
        popUps->Show(static_cast<int>(VortaPopUpType::Debug), false);
}

}  // namespace Vorta
