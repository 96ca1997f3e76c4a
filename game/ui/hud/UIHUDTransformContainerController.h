#pragma once

#include "game/ui/base/UIBaseController.h"
#include "platform/core/Ref.h"

namespace Vorta {

class TransformationManager;

// The HUD's transformation buttons, one per alien of the team, run by the transformation
// manager they are initialised with.
class UIHUDTransformContainerController : public UIBaseController {
    PLATFORM_TYPE(UIHUDTransformContainerController, UIBaseController)

  public:
    // Set by the initialiser.
    platform::Ref<Vorta::TransformationManager> TransformationManager;

    virtual void Init(Vorta::TransformationManager* transformationManager, bool forceLoad);
    using UIBaseController::Init;
};

}  // namespace Vorta
