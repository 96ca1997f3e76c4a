#pragma once

#include <optional>
#include <vector>

#include "platform/physics/CollisionFlags.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/WorldShape.h"

namespace platform {

class Collider;

// A solid shape near a character's move.
struct MotionBlocker {
    const WorldShape* shape = nullptr;
    Aabb bounds;
    Collider* collider = nullptr;
};

// A collider that stopped one stretch of a move.
struct MotionHit {
    Collider* collider = nullptr;
    Vec3d point{0.0};
    Vec3d normal{0.0};
    Vec3d direction{0.0};
    double length = 0.0;
};

// Collide-and-slide for an upright capsule among solid shapes, in three passes: up (the move's
// rise, then a lift of stepOffset so that low steps pass beneath), across (sliding along what
// blocks, climbing walkable slopes), and down (the move's fall plus the lift, which sets the
// capsule on top of a step it passed over). Where the lift makes things worse — a low ceiling
// ahead, steep ground climbed on — the move is made again without it. Flags come from the
// surfaces touched and the pass that touched them, so walking along a wall or over the seam
// between two floor boxes reports no more than it should.
class CharacterMotion {
  public:
    struct Settings {
        // Ends of the capsule's segment, relative to its position.
        Vec3d bottom{0.0};
        Vec3d top{0.0};
        double radius = 0.0;
        double skin = 0.0;
        double stepOffset = 0.0;
        // Cosine of the steepest walkable slope.
        double walkableCos = 0.0;
    };
    struct Result {
        Vec3d position{0.0};
        CollisionFlags flags = CollisionFlags::None;
        // One per collider, in the order they were touched.
        std::vector<MotionHit> hits;
    };

    // `blockers` must outlive the motion; earlier ones win ties.
    CharacterMotion(const Settings& settings, const std::vector<MotionBlocker>& blockers)
        : settings_(settings), blockers_(blockers) {}

    Result Move(const Vec3d& start, const Vec3d& motion) const;

  private:
    enum class Pass { Up, Lift, Side, Down };
    struct Attempt {
        Result result;
        // The highest edge the move may ride up onto: the feet's height at the start plus the
        // step offset.
        double stepTop = 0.0;
        // The side pass met something it could not walk on.
        bool sideBlocked = false;
        // The down pass ended on ground too steep to stand on.
        bool endedSteep = false;
    };
    struct Contact {
        narrowphase::Hit hit;
        const MotionBlocker* blocker;
    };

    Attempt Try(const Vec3d& start, const Vec3d& motion, double lift) const;
    void Sweep(Attempt& attempt, Vec3d motion, Pass pass) const;
    void Record(Attempt& attempt, const Contact& contact, const Vec3d& motion, Pass pass) const;
    std::optional<Contact> Nearest(const Vec3d& position, const Vec3d& motion) const;
    bool Walkable(const Vec3d& normal) const { return normal.y >= settings_.walkableCos; }
    // Ground to move on: a slope gentle enough, and not the top edge of a step higher than the
    // step offset (met by the capsule's round bottom, such an edge looks like a slope).
    bool Walkable(const Attempt& attempt, const Contact& contact, Pass pass) const;

    Settings settings_;
    const std::vector<MotionBlocker>& blockers_;
};

}  // namespace platform
