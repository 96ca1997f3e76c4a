/*
 * A box type whose tests compare centre distances with half sizes, axis by axis.
 */
#pragma once

#include "platform/math/MathTypes.h"

namespace platform {

// An axis-aligned box: its centre and half its size.
struct Bounds {
    Vector3 center{0.f};
    Vector3 extents{0.f};

    Vector3 size() const { return extents * 2.f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    bool Contains(Vector3 point) const {
        const Vector3 d = glm::abs(point - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // Separation on one axis is enough to fail. Touching counts: centres 3 apart with half sizes 1
    // and 2 give 3 <= 3.
    bool Intersects(const Bounds& other) const {
        const Vector3 d = glm::abs(other.center - center);
        const Vector3 reach = extents + other.extents;
        return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
    }
};

}  // namespace platform
