#include "game/ui/menus/UISettingsOptionController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UISettingsOptionController, "Vorta.UISettingsOptionController") {
    type.Field("Type", &Vorta::UISettingsOptionController::Type);
    type.Field("IsOn", &Vorta::UISettingsOptionController::IsOn);
}

namespace Vorta {

platform::Event<UISettingsOptionController*, bool>
    UISettingsOptionController::OnSettingOptionChanged;

}  // namespace Vorta
