#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// A click: the pointer went down and up on the object that took it (the first with a click
// handler up the hierarchy), without dragging. clickCount is 2 for a double click.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace platform
