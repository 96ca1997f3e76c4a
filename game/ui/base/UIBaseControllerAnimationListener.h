#pragma once

#include "PlexaRunnerEngine/ui/UIAnimationListener.h"
#include "game/ui/base/UIBaseController.h"

namespace Vorta {

// Calls back the UIBaseController that owns the animated window.
class UIBaseControllerAnimationListener
    : public PlexaRunnerEngine::UIAnimationListener<UIBaseController> {
    PLATFORM_TYPE(UIBaseControllerAnimationListener,
                  PlexaRunnerEngine::UIAnimationListener<UIBaseController>)
};

}  // namespace Vorta
