#include "game/ui/hud/UIHUDBoostersController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDBoostersController, "Vorta.UIHUDBoostersController") {}

namespace Vorta {

platform::Event<bool> UIHUDBoostersController::OnBoosterPopUpShowed;

}  // namespace Vorta
