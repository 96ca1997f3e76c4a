/*
 * Drives the loading screen through animator triggers. StartLoading activates the object and fires
 * "In"; Stop fires "Out" and leaves a one-shot callback to Hide, which disables the animator and
 * deactivates the object again.
 */
#include "PlexaRunnerEngine/ui/UILoadingScreen.h"

#include <string>

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::UILoadingScreen, "PlexaRunnerEngine.UILoadingScreen") {
    type.Field("animator", &PlexaRunnerEngine::UILoadingScreen::animator);
}

namespace PlexaRunnerEngine {

void UILoadingScreen::Awake() {
    platform::Object::DontDestroyOnLoad(gameObject());
    animator = GetComponent<platform::Animator>();
}

void UILoadingScreen::StartLoading() {
    Debug::Log("Starting Loading Screen");
    platform::Animator* playing = TakeAnimator();
    gameObject()->SetActive(true);
    if (!playing) return;
    playing->SetEnabled(true);
    playing->SetTrigger("In");
}

void UILoadingScreen::UpdateLoadingState(float progress) {
    // Progress is a fraction: 0.25 is logged as 25.000000%.
    Debug::Log("Loading... " + std::to_string(progress * 100.f) + "%");
}

void UILoadingScreen::Stop() {
    Debug::Log("Stop Loading Screen");
    platform::Animator* playing = TakeAnimator();
    if (!playing) {
        Hide();
        return;
    }
    playing->SetTrigger("Out");
    AnimationFinishedCallback = [](AnimatorCallbackReceiver* receiver) {
        // The callback receives the receiver it was set on, which is this screen, so the downcast
        // holds.
        static_cast<UILoadingScreen*>(receiver)->Hide();
    };
}

void UILoadingScreen::Hide() {
    Debug::Log("Stop Loading Screen");
    if (auto* playing = animator.Get()) playing->SetEnabled(false);
    gameObject()->SetActive(false);
}

platform::Animator* UILoadingScreen::TakeAnimator() {
    // Covers calls made before Awake and a reference that has become empty.
    if (!animator) animator = GetComponent<platform::Animator>();
    return animator.Get();
}

}  // namespace PlexaRunnerEngine
