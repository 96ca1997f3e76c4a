#pragma once

#include "PlexaRunnerEngine/ui/UIAnimationListener.h"
#include "game/ui/base/UIWindowManager.h"

namespace Vorta {

// Calls back the UIWindowManager that owns the animated window.
class UIWindowManagerAnimationListener
    : public PlexaRunnerEngine::UIAnimationListener<UIWindowManager> {
    PLATFORM_TYPE(UIWindowManagerAnimationListener,
                  PlexaRunnerEngine::UIAnimationListener<UIWindowManager>)
};

}  // namespace Vorta
