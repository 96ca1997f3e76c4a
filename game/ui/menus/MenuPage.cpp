/*
 * Switches a menu page by firing its animator trigger and toggling its body object.
 */
#include "game/ui/menus/MenuPage.h"

#include "platform/core/GameObject.h"

namespace Vorta {

void MenuPage::TurnIn(platform::Animator* animator, platform::RectTransform* body) {
    if (animator) {
        animator->ResetTrigger(TRIGGER_IN);
        animator->ResetTrigger(TRIGGER_OUT);
        animator->SetEnabled(true);
        animator->SetTrigger(TRIGGER_IN);
    }
    if (body) body->gameObject()->SetActive(true);
}

void MenuPage::TurnOut(platform::Animator* animator, platform::RectTransform* body) {
    if (animator) animator->SetTrigger(TRIGGER_OUT);
    // The body is hidden at once, without waiting for any animation the trigger starts.
    if (body) body->gameObject()->SetActive(false);
}

}  // namespace Vorta
