#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// The pointer dragging this object was lifted (after the drop).
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace platform
