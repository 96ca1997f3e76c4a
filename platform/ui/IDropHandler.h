#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// A drag ended over this object (the first with a drop handler up the hierarchy from what
// lies under the pointer); the event's pointerDrag is what was dropped on it.
class IDropHandler {
  public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

}  // namespace platform
