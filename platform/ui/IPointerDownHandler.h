#pragma once

#include "platform/ui/PointerEventData.h"

namespace platform {

// A pointer went down on this object or one below it (the first such object up the
// hierarchy takes the press; the event's pressed flag is set).
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace platform
