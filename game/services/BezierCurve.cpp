/*
 * Evaluates a cubic curve from a registered list of control points, blending four of them by
 * powers of t and 1 - t.
 */
#include "game/services/BezierCurve.h"

#include <algorithm>

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::BezierCurve, "Vorta.BezierCurve") {
    type.Field("points", &Vorta::BezierCurve::points);
}

namespace Vorta {

platform::Vector3 BezierCurve::GetPoint(float t) const {
    if (points.size() < 4) return points.empty() ? platform::Vector3{} : points.back();
    t = std::clamp(t, 0.f, 1.f);
    const float u = 1.f - t;
    // The four weights sum to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * points[0] + 3.f * u * u * t * points[1] + 3.f * u * t * t * points[2] +
           t * t * t * points[3];
}

}  // namespace Vorta
