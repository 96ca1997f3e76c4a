#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// The pointer this object took the press of was lifted, or began dragging something else.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace platform
