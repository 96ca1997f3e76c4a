/*
 * Covers the screen during loading and drives its in and out animations. Init keeps the object
 * alive across scenes and picks the loading text sprite; after that StartLoading and Stop form a
 * pair that can be repeated, with Hide as the resting state between them.
 */
#include "game/ui/menus/UILoadingScreenController.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Sprite.h"

PLATFORM_REGISTER(Vorta::UILoadingScreenController, "Vorta.UILoadingScreenController") {
    using Vorta::UILoadingScreenController;
    type.Field("LOADING_TEXT_PATH", &UILoadingScreenController::LOADING_TEXT_PATH);
    type.Field("LOADING_TEXT_DEFAULT_PATH", &UILoadingScreenController::LOADING_TEXT_DEFAULT_PATH);
    type.Field("LoadingTextImage", &UILoadingScreenController::LoadingTextImage);
    type.Method("Hide", &UILoadingScreenController::Hide);
}

namespace Vorta {

using platform::Resources;
using platform::Sprite;

void UILoadingScreenController::Init(bool forceLoad) {
    platform::Object::DontDestroyOnLoad(gameObject());
    // An animator assigned beforehand is kept; the lookup only fills an empty reference.
    if (!Animator) Animator = GetComponent<platform::Animator>();
    Sprite* text = Resources::Load<Sprite>(LOADING_TEXT_PATH);
    // The second path is tried only when the first yields nothing. If both fail, the image keeps
    // the sprite it has.
    if (!text) text = Resources::Load<Sprite>(LOADING_TEXT_DEFAULT_PATH);
    if (text && LoadingTextImage) LoadingTextImage->SetSprite(text);
    UIWindowController::Init(forceLoad);
}

void UILoadingScreenController::Hide() {
    if (auto* animator = Animator.Get()) animator->SetEnabled(false);
    gameObject()->SetActive(false);
}

void UILoadingScreenController::StartLoading() {
    gameObject()->SetActive(true);
    if (auto* animator = Animator.Get()) {
        // Hide leaves the animator disabled, so it is enabled again before the trigger is set.
        animator->SetEnabled(true);
        animator->SetTrigger("In");
    }
}

void UILoadingScreenController::Stop() {
    auto* animator = Animator.Get();
    // With no animation to wait for, the screen goes at once.
    if (!animator) {
        Hide();
        return;
    }
    animator->SetTrigger("Out");
    // The delayed call finds its method by name, so this string has to stay in step with the
    // "Hide" registered above.
    Invoke("Hide", HIDE_DELAY);
}

void UILoadingScreenController::UpdateLoadingState(float progress) {
    // Progress is taken as a fraction: 0.5 is logged as 50 percent.
    PlexaRunnerEngine::Debug::Log("Loading... " + platform::NumberFormat::Format(progress * 100.f) +
                                  "%");
}

}  // namespace Vorta
