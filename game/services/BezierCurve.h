#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

// One cubic curve over its first four points, in the coordinates they are given in. t is
// clamped to 0..1; with fewer than four points the curve is the last point given (the origin
// without any), so a half-authored curve never reads past its list.
class BezierCurve : public platform::Behaviour {
    PLATFORM_TYPE(BezierCurve, platform::Behaviour)

  public:
    std::vector<platform::Vector3> points;

    platform::Vector3 GetPoint(float t) const;
};

}  // namespace Vorta
