#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

namespace PlexaRunnerEngine {

// Sits on an animation state and calls the receiver of type T found on the animator's object
// or its parents: at each of its points (normalised time) while a tagged state plays, and
// when the tagged state is left. Each concrete listener names its receiver type and
// registers the fields with DescribeListenerFields.
template <class T>
class UIAnimationListener : public platform::StateMachineBehaviour {
    PLATFORM_TYPE(UIAnimationListener, platform::StateMachineBehaviour)

    bool CheckTag = true;
    std::string CorrectTag = "UI_AnimationListener";
    std::vector<float> AnimationCallbacks;
    // Points still pending in the current play of the state.
    std::vector<float> CurrentAnimationCallbacks;

    void OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo& stateInfo,
                      int) override {
        CurrentAnimationCallbacks.clear();
        if (!Tagged(stateInfo)) return;
        CurrentAnimationCallbacks = AnimationCallbacks;
    }

    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override {
        const float progress = std::fmod(stateInfo.normalizedTime, 1.f);
        if (!CheckCallback(progress) || !Tagged(stateInfo)) return;
        if (T* receiver = Receiver(animator))
            receiver->OnAnimationUpdatedCallback(animator, stateInfo, layerIndex);
        if (!stateInfo.loop) CleanCallbacks(progress);
    }

    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override {
        if (!Tagged(stateInfo)) return;
        if (T* receiver = Receiver(animator))
            receiver->OnAnimationFinishedCallback(animator, stateInfo, layerIndex);
    }

    virtual bool CheckCallback(float progress) {
        for (float point : CurrentAnimationCallbacks)
            if (point <= progress) return true;
        return false;
    }

    virtual void CleanCallbacks(float progress) {
        for (auto i = CurrentAnimationCallbacks.size(); i-- > 0;)
            if (CurrentAnimationCallbacks[i] <= progress)
                CurrentAnimationCallbacks.erase(CurrentAnimationCallbacks.begin() +
                                                static_cast<std::ptrdiff_t>(i));
    }

    // The authored fields of a concrete listener type.
    template <class Listener>
    static void DescribeListenerFields(platform::TypeBuilder<Listener>& type) {
        type.Field("CheckTag", &Listener::CheckTag);
        type.Field("CorrectTag", &Listener::CorrectTag);
        type.Field("AnimationCallbacks", &Listener::AnimationCallbacks);
    }

  private:
    bool Tagged(const platform::AnimatorStateInfo& stateInfo) const {
        return !CheckTag || stateInfo.IsTag(CorrectTag);
    }

    static T* Receiver(const platform::Animator& animator) {
        return animator.gameObject()->template GetComponentInParent<T>();
    }
};

}  // namespace PlexaRunnerEngine
