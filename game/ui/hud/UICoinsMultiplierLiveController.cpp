/*
 * Hands each frame's elapsed time to UpdateAction, an overridable step that is empty in this
 * class.
 */
#include "game/ui/hud/UICoinsMultiplierLiveController.h"

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UICoinsMultiplierLiveController, "Vorta.UICoinsMultiplierLiveController") {
}

namespace Vorta {

void UICoinsMultiplierLiveController::Update() {
    UpdateAction(platform::Time::deltaTime());
}

}  // namespace Vorta
