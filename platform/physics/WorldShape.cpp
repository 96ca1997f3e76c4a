#include "platform/physics/WorldShape.h"

#include <cmath>

namespace platform {
namespace {

// A unit vector at right angles to the unit vector v.
Vec3d Perpendicular(const Vec3d& v) {
    const Vec3d other = std::abs(v.x) < 0.9 ? Vec3d(1.0, 0.0, 0.0) : Vec3d(0.0, 1.0, 0.0);
    return glm::normalize(glm::cross(v, other));
}

// Neither rotated nor mirrored, with a finite scale: most track pieces and shots. Off the
// diagonal only +0 qualifies, so the shortcut gives exactly what the general path would.
bool AxisAligned(const glm::mat4& m) {
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) {
            const float v = m[column][row];
            if (row == column ? !(v > 0.f && std::isfinite(v)) : (v != 0.f || std::signbit(v)))
                return false;
        }
    return true;
}

}  // namespace

WorldShape WorldShape::Box(const Vec3d& center, const glm::dmat3& axes, const Vec3d& halfExtents) {
    WorldShape shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.axes = axes;
    shape.halfExtents = halfExtents;
    return shape;
}

WorldShape WorldShape::Capsule(const Vec3d& a, const Vec3d& b, double radius) {
    WorldShape shape;
    shape.kind = Kind::Capsule;
    shape.center = (a + b) * 0.5;
    shape.a = a;
    shape.b = b;
    shape.radius = radius;
    return shape;
}

WorldShape WorldShape::Translated(const Vec3d& offset) const {
    WorldShape moved = *this;
    moved.center += offset;
    moved.a += offset;
    moved.b += offset;
    return moved;
}

Aabb WorldShape::Bounds() const {
    if (IsBox()) {
        const Vec3d reach = glm::abs(axes[0]) * halfExtents.x + glm::abs(axes[1]) * halfExtents.y +
                            glm::abs(axes[2]) * halfExtents.z;
        return {center - reach, center + reach};
    }
    return Aabb{glm::min(a, b), glm::max(a, b)}.Expanded(radius);
}

ShapeFrame::ShapeFrame(const glm::mat4& localToWorld) : matrix(localToWorld) {
    if (AxisAligned(localToWorld)) {
        axes = glm::dmat3(1.0);
        scale = {matrix[0][0], matrix[1][1], matrix[2][2]};
        return;
    }
    const Vec3d x(matrix[0]), y(matrix[1]), z(matrix[2]);
    scale = {glm::length(x), glm::length(y), glm::length(z)};
    const Vec3d ax = scale.x > 0.0 ? x / scale.x : Vec3d(1.0, 0.0, 0.0);
    Vec3d ay = y - ax * glm::dot(ax, y);
    const double ayLength = glm::length(ay);
    ay = ayLength > 0.0 ? ay / ayLength : Perpendicular(ax);
    axes = glm::dmat3(ax, ay, glm::cross(ax, ay));
}

// The matrix product in double precision, summed in the same order, without its fourth row.
Vec3d ShapeFrame::Point(const glm::vec3& local) const {
    return (Vec3d(matrix[0]) * double(local.x) + Vec3d(matrix[1]) * double(local.y)) +
           (Vec3d(matrix[2]) * double(local.z) + Vec3d(matrix[3]));
}

}  // namespace platform
