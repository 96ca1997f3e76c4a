#include "game/ui/hud/UIArchievementMissionController.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIArchievementMissionController, "Vorta.UIArchievementMissionController") {
    type.Field("ArchievementID", &Vorta::UIArchievementMissionController::ArchievementID);
}

namespace Vorta {

void UIArchievementMissionController::Init(bool forceLoad) {
    if (forceLoad) UIBaseController::Init(true);
}

}  // namespace Vorta
