#pragma once

#include <optional>

#include "platform/physics/WorldShape.h"

// Exact tests between two world shapes: closest points, overlap, rays, sweeps and contacts.
namespace platform::narrowphase {

// The closest points of two shapes' cores and how far apart they are.
struct CorePoints {
    Vec3d onFirst{0.0};
    Vec3d onSecond{0.0};
    double distance = 0.0;
};

// A ray's or a sweep's first contact: `distance` along the ray, or the fraction of the sweep's
// motion; `point` on the surface that was hit, `normal` out of it.
struct Hit {
    double distance = 0.0;
    Vec3d point{0.0};
    Vec3d normal{0.0};
};

// A touching or overlapping pair: a point on the second shape, the normal out of it towards the
// first.
struct Contact {
    Vec3d point{0.0};
    Vec3d normal{0.0};
};

// `capsule` must be a capsule (or sphere); `other` is any shape.
CorePoints ClosestCores(const WorldShape& capsule, const WorldShape& other);

// Touching counts as overlapping.
bool Overlap(const WorldShape& first, const WorldShape& second);

// `direction` is a unit vector. A ray that starts inside the shape does not hit it, nor one that
// starts on a sphere's or capsule's surface.
std::optional<Hit> Raycast(const WorldShape& shape, const Vec3d& origin, const Vec3d& direction,
                           double maxDistance);

// The first contact of `mover` (a capsule or sphere with a radius) translated by `motion` with
// `target`, where the mover then moves towards the target. A mover whose core already crosses
// the target's finds nothing, so that it can leave.
std::optional<Hit> Sweep(const WorldShape& mover, const Vec3d& motion, const WorldShape& target);

Contact ContactBetween(const WorldShape& first, const WorldShape& second);

}  // namespace platform::narrowphase
