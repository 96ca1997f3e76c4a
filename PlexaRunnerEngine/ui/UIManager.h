#pragma once

#include <string>

#include "PlexaRunnerEngine/ui/AnimatorCallbackReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// The root component of a pop-up window: plays its "In" and "Out" animations and has the
// pop-up manager dismiss it once "Out" has played. While enabled it hears every show and
// dismissal of a pop-up.
class UIManager : public AnimatorCallbackReceiver {
    PLATFORM_TYPE(UIManager, AnimatorCallbackReceiver)

    static constexpr const char* TRIGGER_ANIM_IN = "In";
    static constexpr const char* TRIGGER_ANIM_OUT = "Out";
    static constexpr const char* TRIGGER_ANIM_READY = "Ready";
    static constexpr const char* STATE_IN = "InState";
    static constexpr const char* STATE_OUT = "OutState";
    static constexpr const char* STATE_READY = "ReadyState";

    int PopUpType = 0;
    platform::Ref<platform::AudioClip> OpenSoundEffect;
    platform::Ref<platform::AudioClip> CloseSoundEffect;
    platform::Ref<platform::AudioClip> Music;
    bool PreloadPopups = false;

    // Set each time the window is taken from the cache.
    bool AlreadyCreated() const { return alreadyCached; }
    void SetAlreadyCreated(bool created) { alreadyCached = created; }

    void OnEnable() override;
    void OnDisable() override;
    virtual void Init();
    virtual void EnableRayCast(bool enabled);
    virtual void ClosePopUp();
    virtual void BackButtonAction(bool thereArePopUpsInQueue);
    virtual void ShowPopUp(int popUpId, bool dismissPrevious);
    // `DismissCallback` becomes the one-shot finished callback before the window goes.
    virtual void Dismiss(bool clearQueue, Callback DismissCallback);
    virtual void PlaySoundEffect(platform::AudioClip* clip);
    virtual void PreloadPopUps(int popUpType);
    virtual void PreloadPopUp(int popUpId);
    virtual void HandleOnPopUpShowed(UIManager* window);
    virtual void HandleOnPopUpDismissed(UIManager* window);
    virtual std::string GetTriggerAnimIn();
    virtual std::string GetTriggerAnimOut();
    virtual std::string GetTriggerAnimReady();

  protected:
    // Fires the close animation and dismisses the window, clearing the stack, when it has
    // played; false when there is no animator to play it.
    bool PlayCloseAnimation();

  private:
    platform::Animator* WindowAnimator();

    platform::Ref<platform::Animator> animator;
    bool alreadyCached = false;
};

}  // namespace PlexaRunnerEngine
