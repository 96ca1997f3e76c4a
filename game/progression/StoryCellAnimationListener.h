#pragma once

#include "PlexaRunnerEngine/ui/UIAnimationListener.h"
#include "game/progression/StoryCellAnimatorReceiver.h"

namespace Vorta {

// Placed on the states of a story cell's animator; calls back the cell's receiver.
class StoryCellAnimationListener
    : public PlexaRunnerEngine::UIAnimationListener<StoryCellAnimatorReceiver> {
    PLATFORM_TYPE(StoryCellAnimationListener,
                  PlexaRunnerEngine::UIAnimationListener<StoryCellAnimatorReceiver>)
};

}  // namespace Vorta
