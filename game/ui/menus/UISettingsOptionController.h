#pragma once

#include <string>

#include "game/ui/base/UIBaseController.h"
#include "game/ui/menus/UISettingOptionType.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace Vorta {

class VortaGameSettings;

// One on/off toggle of the settings window. It shows the saved switch of its type, flips it on
// its button and tells listeners at once (the window saves; the skyboxes' ambience follows).
// Without settings the state shown stays; without an animator, or with an empty trigger name,
// nothing is animated.
class UISettingsOptionController : public UIBaseController {
    PLATFORM_TYPE(UISettingsOptionController, UIBaseController)

  public:
    UISettingOptionType Type = UISettingOptionType::Music;
    bool IsOn = false;
    std::string OnTrigger = "on";
    std::string OffTrigger = "off";
    std::string OnInstantTrigger = "on_instant";
    std::string OffInstantTrigger = "off_instant";
    // Found on the option's own object when not set.
    platform::Ref<platform::Animator> Animator;

    // The option and its new state, on every toggle.
    static platform::Event<UISettingsOptionController*, bool> OnSettingOptionChanged;

    // The settings switch an option type edits; none for a type the settings lack.
    static bool* SettingOf(VortaGameSettings& settings, UISettingOptionType type);

    void InitControllers(bool forceLoad) override;
    virtual void LoadState();
    virtual void ApplyState(bool useAnimation);
    virtual void Toggle();
};

}  // namespace Vorta
