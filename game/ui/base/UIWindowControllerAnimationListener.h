#pragma once

#include "PlexaRunnerEngine/ui/UIAnimationListener.h"
#include "game/ui/base/UIWindowController.h"

namespace Vorta {

// Calls back the UIWindowController that owns the animated window.
class UIWindowControllerAnimationListener
    : public PlexaRunnerEngine::UIAnimationListener<UIWindowController> {
    PLATFORM_TYPE(UIWindowControllerAnimationListener,
                  PlexaRunnerEngine::UIAnimationListener<UIWindowController>)
};

}  // namespace Vorta
