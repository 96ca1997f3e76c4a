/*
 * Turns the platform's pointer callbacks on one element into calls on the touch provider, with the
 * element's own object as the sender. One flag links the callbacks: a drag sets it, and the next
 * release reads it to report the end of either a drag or a press. Nothing is sent while no
 * provider is available.
 */
#include "PlexaRunnerEngine/input/plugin/UIEventsLauncher.h"

#include <memory>

#include "PlexaRunnerEngine/input/plugin/InputManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(UIEventsLauncher, "UIEventsLauncher") {
    type.Field("wasDragging", &UIEventsLauncher::wasDragging);
}

namespace {

using Relay = void (InputManager::*)(std::shared_ptr<UIInputEventArgs>);

// Looks the provider up on every call instead of keeping it, because it is null once the
// application is quitting.
void Send(Relay relay, platform::GameObject* sender, platform::GameObject* target = nullptr) {
    if (InputManager* provider = InputManager::Instance())
        (provider->*relay)(std::make_shared<UIInputEventArgs>(sender, target));
}

}  // namespace

// The second of two quick clicks is a double click instead.
void UIEventsLauncher::OnPointerClick(platform::PointerEventData& eventData) {
    // Only a count of exactly 2 is a double click; a count of 3 goes out as a plain click.
    Send(eventData.clickCount == 2 ? &InputManager::UIOnDoubleClick : &InputManager::UIOnClick,
         gameObject());
}

void UIEventsLauncher::OnPointerDown(platform::PointerEventData& eventData) {
    if (eventData.pressed) Send(&InputManager::UIOnPress, gameObject());
}

void UIEventsLauncher::OnPointerUp(platform::PointerEventData&) {
    if (!wasDragging) {
        Send(&InputManager::UIOnPressEnded, gameObject());
        return;
    }
    // Cleared here so that a later press without movement ends as a press again.
    wasDragging = false;
    Send(&InputManager::UIOnDragEnd, gameObject());
}

// The movement stays here: the provider only needs to know that the element is dragged.
void UIEventsLauncher::OnDrag(platform::PointerEventData&) {
    wasDragging = true;
    Send(&InputManager::UIOnDrag, gameObject());
}

void UIEventsLauncher::OnDrop(platform::PointerEventData& eventData) {
    Send(&InputManager::UIOnDrop, gameObject(), eventData.pointerDrag.Get());
}
