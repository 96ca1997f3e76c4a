/*
 * Drives a window between its own animator and the pop-up root that holds it. Init looks up both,
 * HandleOnPopUpShowed opens the window when its pop-up is shown, and the closing methods go
 * through the UIWindowManager, or just hide the window when there is none.
 * IsWaitingForOtherPopUpDismiss links the steps: ShowPopUp sets it, the back key is ignored while
 * it holds, and the next showing of this window clears it.
 */
#include "game/ui/base/UIWindowController.h"

#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "game/ui/base/UIWindowManager.h"
#include "game/ui/base/VortaPopUpManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIWindowController, "Vorta.UIWindowController") {
    using Vorta::UIWindowController;
    type.Field("Animator", &UIWindowController::Animator);
    type.Field("WindowManager", &UIWindowController::WindowManager);
    type.Field("OpenTriggerName", &UIWindowController::OpenTriggerName);
    type.Field("CloseTriggerName", &UIWindowController::CloseTriggerName);
    type.Field("IsAffectedByBackButton", &UIWindowController::IsAffectedByBackButton);
}

namespace Vorta {

using PlexaRunnerEngine::GameObjectUtils;

void UIWindowController::Init(bool forceLoad) {
    // References already set are kept. The lookups come before the base Init so that overrides of
    // InitControllers can use both.
    if (!WindowManager)
        WindowManager =
            GameObjectUtils::GetComponentInHierarchy<UIWindowManager>(gameObject(), true, true);
    if (!Animator)
        Animator =
            GameObjectUtils::GetComponentInHierarchy<platform::Animator>(gameObject(), true, false);
    UIBaseController::Init(forceLoad);
}

void UIWindowController::Open(bool /*instantAction*/, WindowCallback openedCallback) {
    if (auto* animator = Animator.Get()) {
        animator->SetEnabled(true);
        // An empty trigger name stands for no opening animation, so the animator's object is
        // simply activated.
        if (!OpenTriggerName.empty())
            animator->SetTrigger(OpenTriggerName);
        else
            animator->gameObject()->SetActive(true);
    } else {
        gameObject()->SetActive(true);
    }
    RaiseOpenCallback(openedCallback);
}

void UIWindowController::Close(bool instantAction, WindowCallback closedCallback) {
    auto* animator = Animator.Get();
    // Hidden at once when asked to, or when there is nothing to play; otherwise only the trigger
    // is set here.
    if (instantAction || !animator || CloseTriggerName.empty()) {
        Hide();
    } else {
        animator->SetEnabled(true);
        animator->SetTrigger(CloseTriggerName);
    }
    RaiseCloseCallback(closedCallback);
}

void UIWindowController::ShowPopUp(int popUpId, bool dismissPrevious) {
    // Set before Show, so the flag is already right if showing the pop-up calls back into this
    // window.
    IsWaitingForOtherPopUpDismiss = !dismissPrevious;
    if (auto* popUps = VortaPopUpManager::Instance()) popUps->Show(popUpId, dismissPrevious);
}

// The window manager's own close would clear the whole stack when its animation ends; the
// dismissal here replaces it, so the window goes once, with this caller's clearQueue.
void UIWindowController::ClosePopUp(bool clearQueue) {
    UIWindowManager* manager = WindowManager.Get();
    if (!manager) {
        Hide();
        return;
    }
    manager->ClosePopUp();
    if (Animator) {
        // Assigned after the manager's ClosePopUp, since the reverse order would let that call
        // overwrite it. clearQueue is captured by value because the callback can run after this
        // method has returned.
        manager->AnimationFinishedCallback = [clearQueue](auto* receiver) {
            static_cast<UIWindowManager*>(receiver)->Dismiss(clearQueue, nullptr);
        };
    } else {
        manager->Dismiss(clearQueue, nullptr);
    }
}

// A window without a closing animation is dismissed at once, so the next pop-up follows at
// once too.
void UIWindowController::ClosePopUpThenShow(int popUpId) {
    // Captures popUpId by value and not this window, so it still works once the window has been
    // dismissed.
    auto show = [popUpId] {
        if (auto* popUps = VortaPopUpManager::Instance()) popUps->Show(popUpId, false);
    };
    UIWindowManager* manager = WindowManager.Get();
    if (!manager) {
        Hide();
        show();
        return;
    }
    manager->ClosePopUp();
    if (Animator) {
        manager->AnimationFinishedCallback = [show](auto* receiver) {
            static_cast<UIWindowManager*>(receiver)->Dismiss(false, nullptr);
            show();
        };
    } else {
        manager->Dismiss(false, nullptr);
        show();
    }
}

void UIWindowController::BackButtonPressed(bool thereArePopUpsInQueue) {
    if (!thereArePopUpsInQueue || !IsAffectedByBackButton || IsWaitingForOtherPopUpDismiss) return;
    UIWindowManager* manager = WindowManager.Get();
    auto* popUps = VortaPopUpManager::Instance();
    // With type 5 on top of type 2, both windows may hear the key, but only the one of type 5
    // closes; false leaves type 2 in place.
    if (manager && popUps && popUps->IsFirstInQueue(manager->PopUpType)) ClosePopUp(false);
}

// Deactivates the object that Open activates: the animator's when there is one, else this window's
// own.
void UIWindowController::Hide() {
    if (auto* animator = Animator.Get())
        animator->gameObject()->SetActive(false);
    else
        gameObject()->SetActive(false);
}

bool UIWindowController::IsClosing() {
    UIWindowManager* manager = WindowManager.Get();
    return manager && manager->IsClosing;
}

void UIWindowController::RaiseOpenCallback(const WindowCallback& callback) {
    RaiseCallback(callback);
}

void UIWindowController::RaiseCloseCallback(const WindowCallback& callback) {
    RaiseCallback(callback);
}

void UIWindowController::RaiseCallback(const WindowCallback& callback) {
    // An empty std::function would throw if called, so a null callback is skipped.
    if (callback) callback(this);
}

void UIWindowController::HandleOnPopUpShowed(PlexaRunnerEngine::UIManager* window) {
    UIWindowManager* manager = WindowManager.Get();
    // The event can be about another pop-up, so it is matched to this window by type.
    if (!window || !manager || window->PopUpType != manager->PopUpType) return;
    // Back on top after the pop-up it opened has gone: it is open already.
    if (IsWaitingForOtherPopUpDismiss)
        IsWaitingForOtherPopUpDismiss = false;
    else
        Open(false, nullptr);
}

void UIWindowController::HandleOnPopUpDismissed(PlexaRunnerEngine::UIManager* /*window*/) {}

}  // namespace Vorta
