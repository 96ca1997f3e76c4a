/*
 * Turns a button name into a press and a release sent to the current event system, and reports
 * failure as text. The button is looked up first, then both touch phases go to the centre of its
 * rect, and the object the event system says was clicked is compared with the button's own. An
 * empty string means success throughout, from the obstacle check up to the public calls.
 */
#include "platform/ui/UiAutomation.h"

#include <optional>

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// What keeps a button from taking a click; empty when nothing does.
std::string Obstacle(const Button& button) {
    if (!button.gameObject()->activeInHierarchy()) return "is inactive";
    if (!button.enabled()) return "is disabled";
    if (!button.IsInteractable()) return "is not interactable";
    // TryClickButtonNamed relies on this check for its static_cast.
    if (!dynamic_cast<const RectTransform*>(button.transform())) return "has no rect transform";
    return {};
}

Button* FindClickableButton(const std::string& name, std::string& why) {
    // The first refusal of each kind is kept, since a later button of the same name may still be
    // clickable.
    std::optional<std::string> active, inactive;
    for (Button* button : World::Current().FindObjectsOfType<Button>(true)) {
        if (button->name() != name) continue;
        const std::string obstacle = Obstacle(*button);
        if (obstacle.empty()) return button;
        auto& first = button->gameObject()->activeInHierarchy() ? active : inactive;
        if (!first) first = "button " + name + " " + obstacle;
    }
    why = active ? *active : inactive ? *inactive : "no button named " + name;
    return nullptr;
}

Vector2 ScreenCentre(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are taken as opposite: (100, 50) and (300, 90) give (200, 70).
    return Vector2(corners[0] + corners[2]) * 0.5f;
}

}  // namespace

std::string UiAutomation::TryClickButtonNamed(const std::string& name) {
    EventSystem* events = EventSystem::current();
    if (!events) return "no event system to click button " + name + " with";
    std::string why;
    Button* button = FindClickableButton(name, why);
    if (!button) return why;
    const Ref<GameObject> target(button->gameObject());
    const Vector2 centre = ScreenCentre(*static_cast<const RectTransform*>(button->transform()));
    // Both phases share one pointer id and one point, so they form a click and not a drag.
    events->ProcessPointer(kPointerId, TouchPhase::Began, centre);
    const Ref<GameObject> clicked = events->ProcessPointer(kPointerId, TouchPhase::Ended, centre);
    // An empty result means nothing was clicked, so it is ruled out before the comparison.
    if (clicked && clicked == target) return {};
    return "button " + name + " did not take the click at (" + std::to_string(centre.x) + ", " +
           std::to_string(centre.y) + "): something covers it, or it is off the screen";
}

bool UiAutomation::ClickButtonNamed(const std::string& name) {
    const std::string why = TryClickButtonNamed(name);
    if (!why.empty()) Log::Warning("[UiAutomation] " + why);
    return why.empty();
}

}  // namespace platform
