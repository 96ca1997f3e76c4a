#pragma once

#include "platform/math/MathTypes.h"
#include "platform/math/Vectors.h"

namespace platform {

// A half-line: where it starts and the unit direction it runs in. The direction is normalised
// on construction, as the engine does, so a zero direction stays zero.
struct Ray {
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0.f, 0.f, 0.f};
    Vector3 direction{0.f, 0.f, 1.f};
};

}  // namespace platform
