#pragma once

#include "platform/loop/EngineSystem.h"

namespace platform {

// Steps every enabled animator of the loaded scenes once a frame, after Update and the
// routines, in the order the animators were created.
class AnimatorSystem : public EngineSystem {
  public:
    void OnAfterUpdate() override;
};

}  // namespace platform
