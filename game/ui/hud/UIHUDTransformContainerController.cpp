#include "game/ui/hud/UIHUDTransformContainerController.h"

#include "game/aliens/TransformationManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIHUDTransformContainerController,
                  "Vorta.UIHUDTransformContainerController") {}

namespace Vorta {

void UIHUDTransformContainerController::Init(Vorta::TransformationManager* transformationManager,
                                             bool forceLoad) {
    TransformationManager = transformationManager;
    UIBaseController::Init(forceLoad);
}

}  // namespace Vorta
