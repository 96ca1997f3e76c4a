#include "platform/ui/UiAutomation.h"

#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

Button* FindClickableButton(const std::string& name) {
    for (Button* button : World::Current().FindObjectsOfType<Button>())
        if (button->name() == name && button->isActiveAndEnabled() && button->IsInteractable())
            return button;
    return nullptr;
}

Vector2 ScreenCentre(const RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return Vector2(corners[0] + corners[2]) * 0.5f;
}

}  // namespace

bool UiAutomation::ClickButtonNamed(const std::string& name) {
    EventSystem* events = EventSystem::current();
    Button* button = events ? FindClickableButton(name) : nullptr;
    const auto* rect = button ? dynamic_cast<const RectTransform*>(button->transform()) : nullptr;
    if (!rect) {
        Log::Warning("[UiAutomation] no active, interactable button named " + name);
        return false;
    }
    const Ref<GameObject> target(button->gameObject());
    const Vector2 centre = ScreenCentre(*rect);
    events->ProcessPointer(kPointerId, TouchPhase::Began, centre);
    const Ref<GameObject> clicked = events->ProcessPointer(kPointerId, TouchPhase::Ended, centre);
    if (clicked && clicked == target) return true;
    Log::Warning("[UiAutomation] button " + name + " did not take the click at (" +
                 std::to_string(centre.x) + ", " + std::to_string(centre.y) +
                 "): something covers it, or it is off the screen");
    return false;
}

}  // namespace platform
