#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// The pointer that went down on this object (the first with a drag handler up the
// hierarchy) moved past the event system's drag threshold.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
