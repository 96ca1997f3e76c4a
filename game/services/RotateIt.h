#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// Turns its object about its own axes by RotationAxis degrees every frame: the turn is per
// frame, so a slower frame rate turns it more slowly.
class RotateIt : public platform::Behaviour {
    PLATFORM_TYPE(RotateIt, platform::Behaviour)

  public:
    platform::Vector3 RotationAxis{0.f, 0.f, 0.f};

    void Update() override;
};

}  // namespace Vorta
