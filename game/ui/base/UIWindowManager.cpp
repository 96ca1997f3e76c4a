/*
 * Ties a pop-up window to its main controller. Enabling the window subscribes it to the back
 * button and runs Init, which finds the controller, initialises the base, then starts the
 * controller and the window's sounds. Later announcements and back presses go through that
 * controller, and its trigger names take precedence over the defaults. Without a controller,
 * closing falls back to the base class and announcements and back presses have no effect beyond
 * the close sound.
 */
#include "game/ui/base/UIWindowManager.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameMode.h"
#include "PlexaRunnerEngine/core/GameModeType.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/core/UIUtils.h"
#include "game/ui/base/UINavigationManager.h"
#include "game/ui/base/UIWindowController.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::UIWindowManager, "Vorta.UIWindowManager") {
    type.Field("MainController", &Vorta::UIWindowManager::MainController);
}

namespace Vorta {

using PlexaRunnerEngine::UIManager;

void UIWindowManager::OnEnable() {
    UIManager::OnEnable();
    UINavigationManager::OnBackButtonPressed.Subscribe(this,
                                                       &UIWindowManager::HandleOnBackButtonPressed);
    Init();
}

void UIWindowManager::OnDisable() {
    // The object and method must be the pair given to Subscribe in OnEnable, or the subscription
    // would outlive the enabled window.
    UINavigationManager::OnBackButtonPressed.Unsubscribe(
        this, &UIWindowManager::HandleOnBackButtonPressed);
    UIManager::OnDisable();
}

void UIWindowManager::Init() {
    // A controller that is already set is kept; the hierarchy is searched only when there is none.
    // The trigger getters do no search of their own, so until this has run they may return the
    // defaults.
    if (!MainController)
        MainController =
            PlexaRunnerEngine::GameObjectUtils::GetComponentInHierarchy<UIWindowController>(
                gameObject(), true, false);
    UIManager::Init();
    if (auto* controller = MainController.Get()) controller->Init(true);
    PlayWhenSet(OpenSoundEffect);
    PlayWhenSet(Music);
}

// A window with a main controller is dismissed by it (UIWindowController::ClosePopUp).
void UIWindowManager::ClosePopUp() {
    // Set on both paths, and it stays set until Dismiss clears it.
    IsClosing = true;
    if (MainController)
        PlayCloseAnimation();
    else
        UIManager::ClosePopUp();
}

void UIWindowManager::Dismiss(bool clearQueue, Callback DismissCallback) {
    // Cleared before the base call, so code reached from there already sees the window as no
    // longer closing.
    IsClosing = false;
    UIManager::Dismiss(clearQueue, std::move(DismissCallback));
}

void UIWindowManager::PlaySoundEffect(platform::AudioClip* clip) {
    PlexaRunnerEngine::UIUtils::PlaySoundEffect(clip);
}

void UIWindowManager::CheckForPlaySoundEffect(platform::AudioClip* clip) {
    PlexaRunnerEngine::GameManager* registry = PlexaRunnerEngine::GameManager::Instance();
    PlexaRunnerEngine::GameMode* mode = registry ? registry->CurrentGameMode() : nullptr;
    // Without a game manager or a current mode the clip is skipped, just as in a mode other than
    // Gameplay.
    if (mode && mode->GameModeType == static_cast<int>(PlexaRunnerEngine::GameModeType::Gameplay))
        PlaySoundEffect(clip);
}

void UIWindowManager::HandleOnPopUpShowed(UIManager* window) {
    if (auto* controller = MainController.Get()) controller->HandleOnPopUpShowed(window);
}

// The dismissed window is already off, so its close sound comes from the windows still open.
void UIWindowManager::HandleOnPopUpDismissed(UIManager* window) {
    if (auto* controller = MainController.Get()) controller->HandleOnPopUpDismissed(window);
    PlayWhenSet(CloseSoundEffect);
}

std::string UIWindowManager::GetTriggerAnimIn() {
    auto* controller = MainController.Get();
    // An empty name counts as not set and selects the default trigger.
    if (controller && !controller->OpenTriggerName.empty()) return controller->OpenTriggerName;
    return TRIGGER_ANIM_IN;
}

std::string UIWindowManager::GetTriggerAnimOut() {
    auto* controller = MainController.Get();
    if (controller && !controller->CloseTriggerName.empty()) return controller->CloseTriggerName;
    return TRIGGER_ANIM_OUT;
}

void UIWindowManager::HandleOnBackButtonPressed(bool thereArePopupsInQueue) {
    if (auto* controller = MainController.Get())
        controller->BackButtonPressed(thereArePopupsInQueue);
}

void UIWindowManager::PlayWhenSet(const platform::Ref<platform::AudioClip>& clip) {
    if (auto* sound = clip.Get()) PlaySoundEffect(sound);
}

}  // namespace Vorta
