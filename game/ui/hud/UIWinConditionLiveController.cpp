/*
 * Each frame, Update hands the frame time to UpdateAction, which is empty here so that subclasses
 * can override just that hook.
 */
#include "game/ui/hud/UIWinConditionLiveController.h"

#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::UIWinConditionLiveController, "Vorta.UIWinConditionLiveController") {}

namespace Vorta {

void UIWinConditionLiveController::Update() {
    UpdateAction(platform::Time::deltaTime());
}

void UIWinConditionLiveController::UpdateAction(float /*deltaTime*/) {}

}  // namespace Vorta
