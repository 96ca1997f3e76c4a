/*
 * Keeps one toggle's state and plays it on an animator. InitControllers loads the state from the
 * game manager's settings and shows it with the instant triggers; Toggle flips it, raises the
 * shared change event and plays the animated ones. The toggle itself does not write the settings:
 * SettingOf hands out the address of the matching switch, and a listener may write through it.
 */
#include "game/ui/menus/UISettingsOptionController.h"

#include <memory>

#include "game/flow/VortaGameManager.h"
#include "game/flow/VortaGameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UISettingsOptionController, "Vorta.UISettingsOptionController") {
    using Vorta::UISettingsOptionController;
    type.Field("Type", &UISettingsOptionController::Type);
    type.Field("IsOn", &UISettingsOptionController::IsOn);
    type.Field("OnTrigger", &UISettingsOptionController::OnTrigger);
    type.Field("OffTrigger", &UISettingsOptionController::OffTrigger);
    type.Field("OnInstantTrigger", &UISettingsOptionController::OnInstantTrigger);
    type.Field("OffInstantTrigger", &UISettingsOptionController::OffInstantTrigger);
    type.Field("Animator", &UISettingsOptionController::Animator);
    type.Method("Toggle", &UISettingsOptionController::Toggle);
}

namespace Vorta {

platform::Event<UISettingsOptionController*, bool>
    UISettingsOptionController::OnSettingOptionChanged;

// The pointer leads into the given settings object, so it must not be kept longer than that object
// lives.
bool* UISettingsOptionController::SettingOf(VortaGameSettings& settings, UISettingOptionType type) {
    switch (type) {
        case UISettingOptionType::Music:
            return &settings.MusicEnabled;
        case UISettingOptionType::Sound:
            return &settings.SoundEnabled;
        case UISettingOptionType::Notifications:
            return &settings.NotificationsEnabled;
        case UISettingOptionType::ParentalControl:
            return &settings.ParentalControl;
    }
    // Reached only by a number outside the enum, such as a wrong value set through the registered
    // field.
    return nullptr;
}

void UISettingsOptionController::InitControllers(bool /*forceLoad*/) {
    if (!Animator) Animator = gameObject()->GetComponent<platform::Animator>();
    // The state is loaded first, since ApplyState picks its trigger from IsOn.
    LoadState();
    ApplyState(false);
}

void UISettingsOptionController::LoadState() {
    VortaGameManager* game = VortaGameManager::Instance();
    auto settings = game ? std::dynamic_pointer_cast<VortaGameSettings>(game->Settings()) : nullptr;
    if (!settings) return;
    if (const bool* setting = SettingOf(*settings, Type)) IsOn = *setting;
}

void UISettingsOptionController::ApplyState(bool useAnimation) {
    platform::Animator* animator = Animator.Get();
    if (!animator) return;
    // By default, an option that is on fires "on" when animated and "on_instant" when not.
    const std::string& trigger = useAnimation ? (IsOn ? OnTrigger : OffTrigger)
                                              : (IsOn ? OnInstantTrigger : OffInstantTrigger);
    if (trigger.empty()) return;
    animator->SetEnabled(true);
    animator->SetTrigger(trigger);
}

void UISettingsOptionController::Toggle() {
    IsOn = !IsOn;
    // IsOn is flipped before this, as listeners may read it from the option instead of the
    // argument.
    OnSettingOptionChanged.Raise(this, IsOn);
    ApplyState(true);
}

}  // namespace Vorta
