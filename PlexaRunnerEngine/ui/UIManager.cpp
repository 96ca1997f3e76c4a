/*
 * Runs a window's opening and closing through the single finished-callback slot. Init fires the
 * opening trigger and has the callback switch the animator off; PlayCloseAnimation replaces that
 * callback with one that dismisses the window. Requests that concern the stack or other windows go
 * to PopUpManager and do nothing when it has no instance.
 */
#include "PlexaRunnerEngine/ui/UIManager.h"

#include "PlexaRunnerEngine/ui/PopUpManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::UIManager, "PlexaRunnerEngine.UIManager") {
    using PlexaRunnerEngine::UIManager;
    type.Field("PopUpType", &UIManager::PopUpType);
    type.Field("OpenSoundEffect", &UIManager::OpenSoundEffect);
    type.Field("CloseSoundEffect", &UIManager::CloseSoundEffect);
    type.Field("Music", &UIManager::Music);
    type.Field("PreloadPopups", &UIManager::PreloadPopups);
}

namespace PlexaRunnerEngine {
namespace {

void DisableAnimator(platform::Animator* animator) {
    if (animator) animator->SetEnabled(false);
}

}  // namespace

void UIManager::OnEnable() {
    // PopUpManager activates a window before raising the shown event and deactivates it before
    // raising the dismissed one, so a window hears its own showing but not its own dismissal.
    PopUpManager::OnPopUpShowed.Subscribe(this, &UIManager::HandleOnPopUpShowed);
    PopUpManager::OnPopUpDismissed.Subscribe(this, &UIManager::HandleOnPopUpDismissed);
}

void UIManager::OnDisable() {
    PopUpManager::OnPopUpShowed.Unsubscribe(this, &UIManager::HandleOnPopUpShowed);
    PopUpManager::OnPopUpDismissed.Unsubscribe(this, &UIManager::HandleOnPopUpDismissed);
}

void UIManager::Init() {
    animator = GetComponent<platform::Animator>();
    if (auto* playing = animator.Get()) {
        playing->SetEnabled(true);
        playing->SetTrigger(GetTriggerAnimIn());
    }
    AnimationFinishedCallback = [](AnimatorCallbackReceiver* receiver) {
        DisableAnimator(static_cast<UIManager*>(receiver)->animator.Get());
    };
}

void UIManager::EnableRayCast(bool enabled) {
    if (auto* manager = PopUpManager::Instance()) manager->EnableRayCast(this, enabled);
}

// A window with neither an animator nor a controller to close it has nothing to wait for.
void UIManager::ClosePopUp() {
    if (!PlayCloseAnimation()) Dismiss(true, nullptr);
}

bool UIManager::PlayCloseAnimation() {
    // Set before the animator check, so it is in place even when this returns false; ClosePopUp
    // then dismisses directly, and Dismiss overwrites it.
    AnimationFinishedCallback = [](AnimatorCallbackReceiver* receiver) {
        static_cast<UIManager*>(receiver)->Dismiss(true, nullptr);
    };
    platform::Animator* playing = WindowAnimator();
    if (!playing) return false;
    // The callback from Init may have switched the animator off after the opening.
    playing->SetEnabled(true);
    playing->SetTrigger(GetTriggerAnimOut());
    return true;
}

void UIManager::BackButtonAction(bool /*thereArePopUpsInQueue*/) {
    ClosePopUp();
}

void UIManager::ShowPopUp(int popUpId, bool dismissPrevious) {
    if (auto* manager = PopUpManager::Instance()) manager->Show(popUpId, dismissPrevious);
}

void UIManager::Dismiss(bool clearQueue, Callback DismissCallback) {
    // Assigned even when there is no manager; passing nullptr drops a callback that is still
    // pending.
    AnimationFinishedCallback = std::move(DismissCallback);
    // True hides the whole stack; false takes off this window alone and shows the one below again.
    if (auto* manager = PopUpManager::Instance()) manager->DismissPopUp(this, clearQueue);
}

// Empty in the base class, as is PreloadPopUps; PreloadPopUp, in contrast, does reach the manager.
void UIManager::PlaySoundEffect(platform::AudioClip* /*clip*/) {}
void UIManager::PreloadPopUps(int /*popUpType*/) {}

void UIManager::PreloadPopUp(int popUpId) {
    if (auto* manager = PopUpManager::Instance()) manager->PreloadPopUp(popUpId);
}

void UIManager::HandleOnPopUpShowed(UIManager* /*window*/) {}
void UIManager::HandleOnPopUpDismissed(UIManager* /*window*/) {}

std::string UIManager::GetTriggerAnimIn() {
    return TRIGGER_ANIM_IN;
}
std::string UIManager::GetTriggerAnimOut() {
    return TRIGGER_ANIM_OUT;
}
std::string UIManager::GetTriggerAnimReady() {
    return TRIGGER_ANIM_READY;
}

platform::Animator* UIManager::WindowAnimator() {
    // Lets a window close with its animation even if Init has not run.
    if (!animator) animator = GetComponent<platform::Animator>();
    return animator.Get();
}

}  // namespace PlexaRunnerEngine
