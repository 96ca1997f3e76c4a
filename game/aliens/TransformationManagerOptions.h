#pragma once

#include "game/aliens/TransformationContainerOptions.h"

namespace Vorta {

// The team slots the HUD shows (left, centre, right); all of them until set otherwise.
class TransformationManagerOptions {
  public:
    bool ShowLeftOption = true;
    bool ShowCenterOption = true;
    bool ShowRightOption = true;

    // Any value outside the enumeration shows nothing.
    void SetOptions(TransformationContainerOptions options);
    // A missing record changes nothing.
    void SetOptions(const TransformationManagerOptions* other);
};

}  // namespace Vorta
