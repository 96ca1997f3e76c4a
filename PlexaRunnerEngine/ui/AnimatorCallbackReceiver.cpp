/*
 * Passes an animation's update and finish calls on to two kinds of listener: first the one-shot
 * callback, which is used up, then the event's subscribers, which stay.
 */
#include "PlexaRunnerEngine/ui/AnimatorCallbackReceiver.h"

#include <utility>

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::AnimatorCallbackReceiver,
                  "PlexaRunnerEngine.AnimatorCallbackReceiver") {}

namespace PlexaRunnerEngine {

void AnimatorCallbackReceiver::OnAnimationUpdatedCallback(
    platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) {
    RunOnce(AnimationUpdatedCallback);
    if (OnAnimationUpdated.HasListeners())
        OnAnimationUpdated.Raise(this, &animator, stateInfo, layerIndex);
}

void AnimatorCallbackReceiver::OnAnimationFinishedCallback(
    platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) {
    RunOnce(AnimationFinishedCallback);
    if (OnAnimationFinished.HasListeners())
        OnAnimationFinished.Raise(this, &animator, stateInfo, layerIndex);
}

void AnimatorCallbackReceiver::RunOnce(Callback& callback) {
    if (!callback) return;
    // The local also keeps the function alive while it runs, since it may assign this same member,
    // as UIManager::Dismiss does.
    Callback running = std::exchange(callback, nullptr);
    running(this);
}

}  // namespace PlexaRunnerEngine
