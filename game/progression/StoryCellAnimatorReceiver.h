#pragma once

#include "PlexaRunnerEngine/ui/AnimatorCallbackReceiver.h"
#include "platform/core/Ref.h"

namespace Vorta {

class StoryCell;

// On the cell's animator: the end of the cell's tagged state finishes the cell.
class StoryCellAnimatorReceiver : public PlexaRunnerEngine::AnimatorCallbackReceiver {
    PLATFORM_TYPE(StoryCellAnimatorReceiver, PlexaRunnerEngine::AnimatorCallbackReceiver)

    platform::Ref<StoryCell> Cell;

    void OnEnable() override;
    void OnAnimationFinishedCallback(platform::Animator& animator,
                                     const platform::AnimatorStateInfo& stateInfo,
                                     int layerIndex) override;
};

}  // namespace Vorta
