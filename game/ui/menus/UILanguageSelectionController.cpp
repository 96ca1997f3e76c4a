/*
 * Marks the current language's button shortly after the pop-up is set up, and on a press marks the
 * pressed button and applies its language. Both paths go through MoveSelectorToLanguage, which
 * clears the buttons, selects one and stores its position in SelectorTargetPosition. The highlight
 * then either jumps there or is carried by a coroutine that reads this target every frame, with
 * IsMoving ensuring that only one such coroutine runs.
 */
#include "game/ui/menus/UILanguageSelectionController.h"

#include "game/services/VortaLanguageManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"

PLATFORM_REGISTER(Vorta::UILanguageSelectionController, "Vorta.UILanguageSelectionController") {
    using Vorta::UILanguageSelectionController;
    type.Field("Selector", &UILanguageSelectionController::Selector);
    type.Field("SelectorSpeed", &UILanguageSelectionController::SelectorSpeed);
    type.Field("LinearMove", &UILanguageSelectionController::LinearMove);
    type.Field("Languages", &UILanguageSelectionController::Languages);
    type.Method("SelectLanguage", &UILanguageSelectionController::SelectLanguage);
    type.Method("SelectCurrentLanguage", &UILanguageSelectionController::SelectCurrentLanguage);
    type.Method("ClosePopUp", &UILanguageSelectionController::ClosePopUp);
}

namespace Vorta {

void UILanguageSelectionController::InitControllers(bool /*forceLoad*/) {
    // Called by name, so the string has to match the method name registered above.
    Invoke("SelectCurrentLanguage", SELECT_CURRENT_DELAY);
}

void UILanguageSelectionController::SelectLanguage(int language) {
    const auto chosen = static_cast<Language>(language);
    UILanguageElementController* element = GetLanguageElement(chosen);
    if (!element) return;
    MoveSelectorToLanguage(element, true);
    ChangeLanguage(chosen);
}

void UILanguageSelectionController::SelectCurrentLanguage() {
    // Cleared here too, because MoveSelectorToLanguage returns before its own clearing when the
    // current language has no button; no button then stays marked.
    DeselectAllButtons();
    if (auto* languages = VortaLanguageManager::Instance())
        MoveSelectorToLanguage(GetLanguageElement(languages->CurrentLanguage), true);
}

UILanguageElementController* UILanguageSelectionController::GetLanguageElement(Language language) {
    // If two buttons carry the same language, the first in the list wins.
    for (const auto& element : Languages)
        if (element && element->Language == language) return element.Get();
    return nullptr;
}

void UILanguageSelectionController::MoveSelectorToLanguage(UILanguageElementController* element,
                                                           bool instantAction) {
    if (!element) return;
    DeselectAllButtons();
    element->Select();
    SelectorTargetPosition = element->transform()->position();
    platform::RectTransform* selector = Selector.Get();
    if (!selector) return;
    if (instantAction) {
        selector->gameObject()->SetActive(true);
        selector->SetPosition(SelectorTargetPosition);
    } else if (!IsMoving) {
        // A move already under way needs no second coroutine: it picks up the new target on its
        // next frame.
        IsMoving = true;
        StartRoutine(MoveSelectorCoroutine());
    }
}

void UILanguageSelectionController::ChangeLanguage(Language language) {
    if (auto* languages = VortaLanguageManager::Instance())
        languages->ApplyNewLanguage(language, true);
}

void UILanguageSelectionController::DeselectAllButtons() {
    for (const auto& element : Languages)
        if (element) element->Deselect();
}

platform::Routine UILanguageSelectionController::MoveSelectorCoroutine() {
    for (;;) {
        co_await platform::EndOfFrame{};
        platform::RectTransform* selector = Selector.Get();
        if (!selector) break;
        const platform::Vector3 at = selector->position();
        // The eased step shrinks with the distance and would creep ever closer without arriving,
        // so the last stretch is a jump.
        if (platform::Distance(at, SelectorTargetPosition) < SELECTOR_ARRIVAL_DISTANCE) {
            selector->SetPosition(SelectorTargetPosition);
            co_await platform::NextFrame{};
            break;
        }
        platform::Vector3 step = SelectorTargetPosition - at;
        // With a distance of 10, a speed of 2 and a frame of 0.1, the eased step is 10 * 0.1 * 2 =
        // 2 and slows down on the way, while the linear one stays at 1 * 0.1 * 2 = 0.2.
        if (LinearMove) step = platform::Normalized(step);
        selector->SetPosition(at + step * platform::Time::deltaTime() * SelectorSpeed);
    }
    // Also reached when the highlight has disappeared, so that a later move can start again.
    IsMoving = false;
}

}  // namespace Vorta
