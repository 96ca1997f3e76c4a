#include "game/ui/hud/UIPauseController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIPauseController, "Vorta.UIPauseController") {}

namespace Vorta {

platform::Event<> UIPauseController::OnPauseContinue;

}  // namespace Vorta
