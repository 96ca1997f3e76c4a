#pragma once

#include "PlexaRunnerEngine/ui/AnimatorCallbackReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The base of a loading screen: kept across scene loads, shown with its "In" animation and
// hidden once its "Out" animation has played (at once without an animator).
class UILoadingScreen : public AnimatorCallbackReceiver {
    PLATFORM_TYPE(UILoadingScreen, AnimatorCallbackReceiver)

    platform::Ref<platform::Animator> animator;

    void Awake() override;
    virtual void StartLoading();
    virtual void UpdateLoadingState(float progress);
    virtual void Stop();
    void Hide();

  private:
    platform::Animator* TakeAnimator();
};

}  // namespace PlexaRunnerEngine
