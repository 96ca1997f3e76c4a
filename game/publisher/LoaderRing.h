#pragma once

#include "platform/core/Behaviour.h"

namespace Vorta {

// Spins its object about the axis facing the viewer while something loads, in unscaled
// time, so it keeps turning while the game is paused.
class LoaderRing : public platform::Behaviour {
    PLATFORM_TYPE(LoaderRing, platform::Behaviour)

  public:
    // Degrees per second.
    float _rotateSpeed = -270.f;

    void Update() override;
};

}  // namespace Vorta
