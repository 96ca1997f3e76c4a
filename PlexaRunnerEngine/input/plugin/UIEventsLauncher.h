#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IDropHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

// Placed on a UI element, it tells the touch provider about the element's clicks, presses,
// drags and drops, so the provider can keep those touches out of the scene.
class UIEventsLauncher : public platform::Behaviour,
                         public platform::IPointerClickHandler,
                         public platform::IPointerDownHandler,
                         public platform::IPointerUpHandler,
                         public platform::IDragHandler,
                         public platform::IDropHandler {
    PLATFORM_TYPE(UIEventsLauncher, platform::Behaviour)

    // A drag happened since the last press.
    bool wasDragging = false;

    void OnPointerClick(platform::PointerEventData& eventData) override;
    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnDrop(platform::PointerEventData& eventData) override;
};
