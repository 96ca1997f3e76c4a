#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// The pointer dragging this object moved.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
