#include "game/ui/hud/UIHUDGameplay.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDGameplay, "Vorta.UIHUDGameplay") {
    type.Field("PanelFade", &Vorta::UIHUDGameplay::PanelFade);
}

namespace Vorta {

void UIHUDGameplay::ActiveFade(bool active) {
    if (PanelFade) PanelFade->SetEnabled(active);
}

}  // namespace Vorta
