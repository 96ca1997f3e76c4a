#pragma once

#include <glm/glm.hpp>

namespace platform {

using Vec3d = glm::dvec3;

// An axis-aligned box in world space, the broad-phase view of a shape.
struct Aabb {
    Vec3d min{0.0};
    Vec3d max{0.0};

    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
    Aabb Expanded(double margin) const { return {min - margin, max + margin}; }
    Aabb Union(const Aabb& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    Aabb Swept(const Vec3d& motion) const { return Union({min + motion, max + motion}); }
};

// A collider's shape placed in the world. Every shape is a core grown by a radius: a sphere is
// a point and a capsule a segment (both with a radius), a box is an oriented box with none.
// Double precision keeps contacts exact thousands of metres down the track, where a float
// position only resolves tenths of a millimetre.
struct WorldShape {
    enum class Kind { Box, Capsule };

    Kind kind = Kind::Capsule;
    // Box: centre, unit axes (columns) and half sizes along them.
    Vec3d center{0.0};
    glm::dmat3 axes{1.0};
    Vec3d halfExtents{0.0};
    // Capsule: the segment's ends (equal for a sphere) and the radius.
    Vec3d a{0.0};
    Vec3d b{0.0};
    double radius = 0.0;

    static WorldShape Box(const Vec3d& center, const glm::dmat3& axes, const Vec3d& halfExtents);
    static WorldShape Capsule(const Vec3d& a, const Vec3d& b, double radius);
    static WorldShape Sphere(const Vec3d& center, double radius) {
        return Capsule(center, center, radius);
    }

    bool IsBox() const { return kind == Kind::Box; }
    WorldShape Translated(const Vec3d& offset) const;
    Aabb Bounds() const;
};

// A transform's pose as shapes need it: where a local point lands, the unit axes (made square
// should a parent's uneven scale have skewed them) and the scale along each.
struct ShapeFrame {
    explicit ShapeFrame(const glm::mat4& localToWorld);
    Vec3d Point(const glm::vec3& local) const;

    // Kept in single precision: a shape reads three of its columns, widened as it needs them.
    glm::mat4 matrix;
    glm::dmat3 axes;
    Vec3d scale;
};

}  // namespace platform
