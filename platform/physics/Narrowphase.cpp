#include "platform/physics/Narrowphase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace platform::narrowphase {
namespace {

constexpr double kTiny = 1e-12;
// A sweep stops this close to contact; far below float resolution of the inputs.
constexpr double kContactTolerance = 1e-7;
// Cores nearer than this cross each other: there is no direction to push out along.
constexpr double kCoreContact = 1e-9;
// A mover whose approach is a smaller share of its motion slides along rather than hits.
constexpr double kMinApproach = 1e-9;
constexpr int kSweepIterations = 40;

double Excess(double x, double half) {
    return x > half ? x - half : (x < -half ? x + half : 0.0);
}

// Half the derivative of the squared distance from p + t d to the box.
double Slope(const Vec3d& p, const Vec3d& d, const Vec3d& half, double t) {
    double slope = 0.0;
    for (int i = 0; i < 3; ++i) slope += Excess(p[i] + t * d[i], half[i]) * d[i];
    return slope;
}

// The parameter of the point of segment p + t d (t in [0, 1]) nearest to an origin-centred box.
// The squared distance is convex in t and its slope is continuous, non-decreasing and linear
// between the parameters where a coordinate crosses a face plane, so the slope's zero is found
// exactly; when the slope is zero over a stretch (a segment parallel to a face), its middle.
double SegmentBoxParameter(const Vec3d& p, const Vec3d& d, const Vec3d& half) {
    std::array<double, 8> knots{0.0, 1.0};
    size_t count = 2;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) <= kTiny) continue;
        for (double side : {-1.0, 1.0}) {
            const double t = (side * half[i] - p[i]) / d[i];
            if (t > 0.0 && t < 1.0) knots[count++] = t;
        }
    }
    // GCC 12 at -O2 flags std::sort's branch for ranges over 16, unreachable here: count <= 8.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
    std::sort(knots.begin(), knots.begin() + long(count));
#pragma GCC diagnostic pop
    std::array<double, 8> slopes{};
    for (size_t k = 0; k < count; ++k) slopes[k] = Slope(p, d, half, knots[k]);
    auto crossing = [&](size_t k) {
        const double span = slopes[k + 1] - slopes[k];
        return span > 0.0 ? knots[k] - slopes[k] * (knots[k + 1] - knots[k]) / span : knots[k];
    };
    double first = 1.0;
    if (slopes[0] >= 0.0)
        first = 0.0;
    else
        for (size_t k = 1; k < count; ++k)
            if (slopes[k] >= 0.0) {
                first = crossing(k - 1);
                break;
            }
    double last = 0.0;
    if (slopes[count - 1] <= 0.0)
        last = 1.0;
    else
        for (size_t k = count - 1; k-- > 0;)
            if (slopes[k] <= 0.0) {
                last = crossing(k);
                break;
            }
    return last > first ? 0.5 * (first + last) : first;
}

CorePoints SegmentBox(const Vec3d& a, const Vec3d& b, const WorldShape& box) {
    const glm::dmat3 toLocal = glm::transpose(box.axes);
    const Vec3d p = toLocal * (a - box.center);
    const Vec3d d = toLocal * (b - a);
    const double t = SegmentBoxParameter(p, d, box.halfExtents);
    const Vec3d onSegment = p + t * d;
    const Vec3d onBox = glm::clamp(onSegment, -box.halfExtents, box.halfExtents);
    return {a + t * (b - a), box.center + box.axes * onBox, glm::length(onSegment - onBox)};
}

// Closest points of segments [p1, q1] and [p2, q2], degenerate (point) segments included.
CorePoints SegmentSegment(const Vec3d& p1, const Vec3d& q1, const Vec3d& p2, const Vec3d& q2) {
    const Vec3d d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const double a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    double s = 0.0, t = 0.0;
    if (a <= kTiny && e <= kTiny) {
        // Two points.
    } else if (a <= kTiny) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = glm::dot(d1, r);
        if (e <= kTiny) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double bb = glm::dot(d1, d2);
            const double denom = a * e - bb * bb;
            s = denom > kTiny ? std::clamp((bb * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (bb * s + f) / e;
            if (t < 0.0) {
                t = 0.0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1.0) {
                t = 1.0;
                s = std::clamp((bb - c) / a, 0.0, 1.0);
            }
        }
    }
    const Vec3d c1 = p1 + d1 * s, c2 = p2 + d2 * t;
    return {c1, c2, glm::length(c1 - c2)};
}

// How far apart two boxes are along the axis that separates them best (negative: the least
// overlap), and that axis, pointing from `second` towards `first`.
double BoxBoxSeparation(const WorldShape& first, const WorldShape& second, Vec3d& axis) {
    const Vec3d between = first.center - second.center;
    double best = -std::numeric_limits<double>::infinity();
    auto test = [&](Vec3d candidate) {
        const double length = glm::length(candidate);
        if (length < 1e-6) return;  // parallel edges: a face axis covers it
        candidate /= length;
        double reach = 0.0;
        for (int i = 0; i < 3; ++i)
            reach += first.halfExtents[i] * std::abs(glm::dot(first.axes[i], candidate)) +
                     second.halfExtents[i] * std::abs(glm::dot(second.axes[i], candidate));
        const double along = glm::dot(between, candidate);
        const double separation = std::abs(along) - reach;
        if (separation > best) {
            best = separation;
            axis = along < 0.0 ? -candidate : candidate;
        }
    };
    for (int i = 0; i < 3; ++i) {
        test(first.axes[i]);
        test(second.axes[i]);
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) test(glm::cross(first.axes[i], second.axes[j]));
    return best;
}

// Boxes that are not turned (most track pieces and shots) need only the world axes: every axis
// the general test tries is then one of them, and it works out the same sums, so the answer is
// the same to the last bit. Finite sizes and centres only, where that holds; empty otherwise.
std::optional<bool> UnturnedBoxesOverlap(const WorldShape& first, const WorldShape& second) {
    const Vec3d between = first.center - second.center;
    const auto finite = [](const Vec3d& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    };
    if (first.axes != glm::dmat3(1.0) || second.axes != glm::dmat3(1.0) || !finite(between) ||
        !finite(first.halfExtents) || !finite(second.halfExtents))
        return std::nullopt;
    for (int i = 0; i < 3; ++i)
        if (std::abs(between[i]) - (first.halfExtents[i] + second.halfExtents[i]) > 0.0)
            return false;
    return true;
}

double CoreRadius(const WorldShape& shape) {
    return shape.IsBox() ? 0.0 : shape.radius;
}

std::optional<Hit> RaycastBox(const WorldShape& box, const Vec3d& origin, const Vec3d& direction,
                              double maxDistance) {
    const glm::dmat3 toLocal = glm::transpose(box.axes);
    const Vec3d o = toLocal * (origin - box.center);
    const Vec3d d = toLocal * direction;
    double enter = -std::numeric_limits<double>::infinity();
    double exit = std::numeric_limits<double>::infinity();
    int enterAxis = -1;
    double enterSign = 0.0;
    for (int i = 0; i < 3; ++i) {
        const double half = box.halfExtents[i];
        if (std::abs(d[i]) <= kTiny) {
            if (std::abs(o[i]) > half) return std::nullopt;
            continue;
        }
        const double t1 = (-half - o[i]) / d[i], t2 = (half - o[i]) / d[i];
        const double nearT = std::min(t1, t2), farT = std::max(t1, t2);
        if (nearT > enter) {
            enter = nearT;
            enterAxis = i;
            enterSign = d[i] > 0.0 ? -1.0 : 1.0;
        }
        exit = std::min(exit, farT);
        if (enter > exit) return std::nullopt;
    }
    if (enterAxis < 0 || enter < 0.0 || enter > maxDistance) return std::nullopt;
    return Hit{enter, origin + direction * enter, box.axes[enterAxis] * enterSign};
}

// The first root t >= 0 of |m + t d|^2 = r^2 for unit d, if any.
std::optional<double> RaySphere(const Vec3d& m, const Vec3d& d, double r) {
    const double b = glm::dot(m, d), c = glm::dot(m, m) - r * r;
    const double disc = b * b - c;
    if (disc < 0.0) return std::nullopt;
    const double t = -b - std::sqrt(disc);
    if (t < 0.0) return std::nullopt;
    return t;
}

std::optional<Hit> RaycastCapsule(const WorldShape& capsule, const Vec3d& origin,
                                  const Vec3d& direction, double maxDistance) {
    const CorePoints start = SegmentSegment(origin, origin, capsule.a, capsule.b);
    // Starting on the surface counts as inside: a ray from a character's feet misses its capsule.
    if (start.distance <= capsule.radius) return std::nullopt;
    double best = std::numeric_limits<double>::infinity();
    const Vec3d axis = capsule.b - capsule.a;
    const double length = glm::length(axis);
    const Vec3d m = origin - capsule.a;
    if (length > kTiny) {
        const Vec3d unit = axis / length;
        const Vec3d dPerp = direction - unit * glm::dot(direction, unit);
        const Vec3d mPerp = m - unit * glm::dot(m, unit);
        const double a = glm::dot(dPerp, dPerp);
        if (a > kTiny) {
            const double b = glm::dot(mPerp, dPerp);
            const double c = glm::dot(mPerp, mPerp) - capsule.radius * capsule.radius;
            const double disc = b * b - a * c;
            if (disc >= 0.0) {
                const double t = (-b - std::sqrt(disc)) / a;
                const double along = glm::dot(m + direction * t, unit);
                if (t >= 0.0 && along >= 0.0 && along <= length) best = t;
            }
        }
    }
    for (const Vec3d& end : {capsule.a, capsule.b})
        if (auto t = RaySphere(origin - end, direction, capsule.radius)) best = std::min(best, *t);
    if (best > maxDistance) return std::nullopt;
    const Vec3d point = origin + direction * best;
    const CorePoints surface = SegmentSegment(point, point, capsule.a, capsule.b);
    const Vec3d normal =
        surface.distance > kTiny ? (point - surface.onSecond) / surface.distance : -direction;
    return Hit{best, point, normal};
}

}  // namespace

CorePoints ClosestCores(const WorldShape& capsule, const WorldShape& other) {
    if (other.IsBox()) return SegmentBox(capsule.a, capsule.b, other);
    return SegmentSegment(capsule.a, capsule.b, other.a, other.b);
}

bool Overlap(const WorldShape& first, const WorldShape& second) {
    if (first.IsBox() && second.IsBox()) {
        if (const std::optional<bool> overlap = UnturnedBoxesOverlap(first, second))
            return *overlap;
        Vec3d axis;
        return BoxBoxSeparation(first, second, axis) <= 0.0;
    }
    const WorldShape& capsule = first.IsBox() ? second : first;
    const WorldShape& other = first.IsBox() ? first : second;
    return ClosestCores(capsule, other).distance <= capsule.radius + CoreRadius(other);
}

std::optional<Hit> Raycast(const WorldShape& shape, const Vec3d& origin, const Vec3d& direction,
                           double maxDistance) {
    return shape.IsBox() ? RaycastBox(shape, origin, direction, maxDistance)
                         : RaycastCapsule(shape, origin, direction, maxDistance);
}

// Conservative advancement: the gap between a translating convex shape and a convex target is
// convex in time, so each Newton step from below lands short of the first contact and never
// tunnels, however thin the target or long the motion.
std::optional<Hit> Sweep(const WorldShape& mover, const Vec3d& motion, const WorldShape& target) {
    const double reach = mover.radius + CoreRadius(target);
    const double length = glm::length(motion);
    double t = 0.0;
    for (int i = 0; i < kSweepIterations; ++i) {
        const CorePoints closest = ClosestCores(mover.Translated(motion * t), target);
        if (closest.distance < kCoreContact) return std::nullopt;
        const Vec3d normal = (closest.onFirst - closest.onSecond) / closest.distance;
        const double gap = closest.distance - reach;
        const double approach = -glm::dot(motion, normal);
        if (approach <= kMinApproach * length) return std::nullopt;
        if (gap <= kContactTolerance)
            return Hit{t, closest.onSecond + normal * CoreRadius(target), normal};
        t += gap / approach;
        if (t > 1.0) return std::nullopt;
    }
    // Still closing in after every step: a grazing pass that at most touches.
    return std::nullopt;
}

Contact ContactBetween(const WorldShape& first, const WorldShape& second) {
    if (first.IsBox() && second.IsBox()) {
        Vec3d axis{0.0, 1.0, 0.0};
        BoxBoxSeparation(first, second, axis);
        const Vec3d local = glm::transpose(second.axes) * (first.center - second.center);
        const Vec3d point = second.center + second.axes * glm::clamp(local, -second.halfExtents,
                                                                     second.halfExtents);
        return {point, axis};
    }
    const bool firstIsCapsule = !first.IsBox();
    const CorePoints closest =
        firstIsCapsule ? ClosestCores(first, second) : ClosestCores(second, first);
    const Vec3d onFirst = firstIsCapsule ? closest.onFirst : closest.onSecond;
    const Vec3d onSecond = firstIsCapsule ? closest.onSecond : closest.onFirst;
    Vec3d normal = onFirst - onSecond;
    if (closest.distance <= kCoreContact) normal = first.center - second.center;
    const double length = glm::length(normal);
    normal = length > kTiny ? normal / length : Vec3d(0.0, 1.0, 0.0);
    return {onSecond + normal * CoreRadius(second), normal};
}

}  // namespace platform::narrowphase
