#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// A leg's shadow on the ground: it follows the leg bone along the axes it is told to (depth
// only by default), keeping the place it started at on the others, plus its offset. Without a
// bone it stays.
class VortaBigBotLegShadow : public platform::Behaviour {
    PLATFORM_TYPE(VortaBigBotLegShadow, platform::Behaviour)

  public:
    platform::Ref<platform::Transform> LegBone;
    platform::Vector3 Offset{0.f, 0.f, 0.f};
    bool moveX = false;
    bool moveY = false;
    bool moveZ = true;

    void Start() override;
    void Update() override;

  private:
    // Where it started: an offset added to where it is now would carry it away frame by frame.
    platform::Vector3 home_{0.f, 0.f, 0.f};
};

}  // namespace Vorta
