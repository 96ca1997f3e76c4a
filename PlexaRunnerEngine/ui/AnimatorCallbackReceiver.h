#pragma once

#include <functional>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

// The component an animation listener calls back when a tagged state reaches one of its
// points or ends. Owners set a one-shot callback before they start an animation; permanent
// listeners subscribe to the events.
class AnimatorCallbackReceiver : public platform::Behaviour {
    PLATFORM_TYPE(AnimatorCallbackReceiver, platform::Behaviour)

    using AnimationEvent = platform::Event<AnimatorCallbackReceiver*, platform::Animator*,
                                           const platform::AnimatorStateInfo&, int>;
    using Callback = std::function<void(AnimatorCallbackReceiver*)>;

    AnimationEvent OnAnimationFinished;
    AnimationEvent OnAnimationUpdated;
    Callback AnimationFinishedCallback;
    Callback AnimationUpdatedCallback;

    virtual void OnAnimationUpdatedCallback(platform::Animator& animator,
                                            const platform::AnimatorStateInfo& stateInfo,
                                            int layerIndex);
    virtual void OnAnimationFinishedCallback(platform::Animator& animator,
                                             const platform::AnimatorStateInfo& stateInfo,
                                             int layerIndex);

  private:
    // The callback is taken out before it runs, so one it sets for the next animation stays.
    void RunOnce(Callback& callback);
};

}  // namespace PlexaRunnerEngine
