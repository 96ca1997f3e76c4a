#pragma once

#include "game/ui/base/UIBaseController.h"
#include "game/ui/menus/UISettingOptionType.h"
#include "platform/loop/Event.h"

namespace Vorta {

// One toggle of the settings window. Only its notice is here so far: every toggle raises it
// with the option and its new state, and listeners outside the window (the skyboxes'
// ambience) follow it.
class UISettingsOptionController : public UIBaseController {
    PLATFORM_TYPE(UISettingsOptionController, UIBaseController)

  public:
    UISettingOptionType Type = UISettingOptionType::Music;
    bool IsOn = false;

    static platform::Event<UISettingsOptionController*, bool> OnSettingOptionChanged;

    // The switch's own controllers come with the settings window.
    void InitControllers(bool /*forceLoad*/) override {}
};

}  // namespace Vorta
