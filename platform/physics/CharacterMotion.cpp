/*
 * Works out where an upright capsule ends up when pushed among solid shapes, without moving any
 * object itself. Move chooses between an attempt lifted by the step offset and a plain one, and
 * Try makes one attempt as a chain of sweeps that share an Attempt. Each sweep asks Nearest for
 * the first obstacle, has Record note flags and hits where the pass calls for it, and may turn the
 * remaining motion along the surface.
 */
#include "platform/physics/CharacterMotion.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Contacts handled in one pass; motion still left after the fifth is dropped.
constexpr int kMaxSlides = 5;
// Shorter stretches are not worth a sweep.
constexpr double kMinMove = 1e-9;
// Normals this close to horizontal touch the sides.
constexpr double kFlatness = 1e-4;

}  // namespace

CharacterMotion::Result CharacterMotion::Move(const Vec3d& start, const Vec3d& motion) const {
    const Vec3d side(motion.x, 0.0, motion.z);
    const double sideLength = glm::length(side);
    if (settings_.stepOffset <= 0.0 || sideLength <= kMinMove)
        return Try(start, motion, 0.0).result;
    Attempt lifted = Try(start, motion, settings_.stepOffset);
    if (!lifted.sideBlocked && !lifted.endedSteep) return lifted.result;
    Attempt plain = Try(start, motion, 0.0);
    const Vec3d along = side / sideLength;
    const double liftedProgress = glm::dot(lifted.result.position - start, along);
    const double plainProgress = glm::dot(plain.result.position - start, along);
    const bool liftedUpSteep =
        lifted.endedSteep && plain.result.position.y < lifted.result.position.y - kMinMove;
    // The plain attempt must get clearly further to win on progress, so ties keep the lifted one.
    // If a low ceiling stops the lifted attempt after 0.2 and the plain one gets 0.6, the plain
    // one is used.
    return plainProgress > liftedProgress + 1e-6 || liftedUpSteep ? plain.result : lifted.result;
}

CharacterMotion::Attempt CharacterMotion::Try(const Vec3d& start, const Vec3d& motion,
                                              double lift) const {
    Attempt attempt;
    attempt.result.position = start;
    // Start height 0, bottom.y 0.5, radius 0.5 and step offset 0.3 give 0.3.
    attempt.stepTop = start.y + settings_.bottom.y - settings_.radius + settings_.stepOffset;
    if (motion.y > 0.0) Sweep(attempt, {0.0, motion.y, 0.0}, Pass::Up);
    const double liftedFrom = attempt.result.position.y;
    if (lift > 0.0) Sweep(attempt, {0.0, lift, 0.0}, Pass::Lift);
    const double lifted = attempt.result.position.y - liftedFrom;
    Sweep(attempt, {motion.x, 0.0, motion.z}, Pass::Side);
    // Only the lift that was achieved is taken back: 0.3 cut to 0.1 by a ceiling, with a fall of
    // 0.05, makes a drop of 0.15.
    const double drop = lifted + std::max(0.0, -motion.y);
    if (drop > 0.0) Sweep(attempt, {0.0, -drop, 0.0}, Pass::Down);
    return attempt;
}

void CharacterMotion::Sweep(Attempt& attempt, Vec3d motion, Pass pass) const {
    Vec3d& position = attempt.result.position;
    std::optional<Vec3d> previous;
    for (int i = 0; i < kMaxSlides && glm::length(motion) > kMinMove; ++i) {
        const std::optional<Contact> contact = Nearest(position, motion);
        if (!contact) {
            position += motion;
            return;
        }
        // The hit distance is a fraction of motion, not a length.
        const double t = contact->hit.distance;
        position += motion * t;
        // The lift is only a trial, so a ceiling that cuts it short leaves no flag or hit.
        if (pass == Pass::Lift) return;
        Record(attempt, *contact, motion, pass);
        if (pass == Pass::Up) return;
        const Vec3d normal = contact->hit.normal;
        const bool walkable = Walkable(attempt, *contact, pass);
        if (pass == Pass::Down) {
            // Written at each contact of the down pass, so the last one decides.
            attempt.endedSteep = !walkable;
            if (walkable) return;
        }
        // Across, what cannot be walked on is a wall: sliding along it must not climb it.
        Vec3d slide = normal;
        const Vec3d flat(normal.x, 0.0, normal.z);
        if (pass == Pass::Side && !walkable && glm::length(flat) > kFlatness)
            slide = glm::normalize(flat);
        // Keep the untravelled part and take out what runs into the surface: (1, 0, 1) stopped at
        // 0.25 by a wall with normal (-1, 0, 0) becomes (0.75, 0, 0.75), then (0, 0, 0.75).
        motion *= 1.0 - t;
        motion -= slide * glm::dot(motion, slide);
        // In a crease between two surfaces, slide along the line where they meet.
        if (previous && glm::dot(motion, *previous) < 0.0) {
            const Vec3d crease = glm::cross(*previous, slide);
            // Almost parallel normals give no usable line and a length2 too small to divide by, so
            // the motion ends there.
            const double length2 = glm::dot(crease, crease);
            motion =
                length2 > kMinMove ? crease * (glm::dot(motion, crease) / length2) : Vec3d(0.0);
        }
        previous = slide;
    }
}

void CharacterMotion::Record(Attempt& attempt, const Contact& contact, const Vec3d& motion,
                             Pass pass) const {
    const Vec3d& normal = contact.hit.normal;
    CollisionFlags flag = CollisionFlags::Sides;
    if (pass == Pass::Up || normal.y < -kFlatness)
        flag = CollisionFlags::Above;
    else if (pass == Pass::Down ? normal.y > kFlatness : Walkable(attempt, contact, pass))
        flag = CollisionFlags::Below;
    if (pass == Pass::Side && flag != CollisionFlags::Below) attempt.sideBlocked = true;
    Result& result = attempt.result;
    // Flags are added before the check for a known collider: a second touch can add a flag but not
    // a second hit.
    result.flags |= flag;
    Collider* collider = contact.blocker->collider;
    if (std::any_of(result.hits.begin(), result.hits.end(),
                    [&](const MotionHit& h) { return h.collider == collider; }))
        return;
    const double length = glm::length(motion);
    result.hits.push_back(
        {collider, contact.hit.point, normal, motion / length, length * contact.hit.distance});
}

bool CharacterMotion::Walkable(const Attempt& attempt, const Contact& contact, Pass pass) const {
    const Vec3d& normal = contact.hit.normal;
    if (!Walkable(normal)) return false;
    // With stepTop 0.3, a box edge touched at 0.4 goes on to the face check and fails it, so the
    // side pass treats it as a wall.
    if (pass == Pass::Up || contact.hit.point.y <= attempt.stepTop) return true;
    // On a box, only a face has the contact's normal for its own; capsules are smooth.
    const WorldShape& shape = *contact.blocker->shape;
    if (!shape.IsBox()) return true;
    for (int i = 0; i < 3; ++i)
        if (std::abs(glm::dot(normal, shape.axes[i])) > 1.0 - 1e-9) return true;
    return false;
}

std::optional<CharacterMotion::Contact> CharacterMotion::Nearest(const Vec3d& position,
                                                                 const Vec3d& motion) const {
    // The skin is added to the radius, so contacts come that far before the real surface is
    // reached.
    const WorldShape mover = WorldShape::Capsule(
        position + settings_.bottom, position + settings_.top, settings_.radius + settings_.skin);
    const Aabb reach = mover.Bounds().Swept(motion);
    std::optional<Contact> nearest;
    for (const MotionBlocker& blocker : blockers_) {
        if (!blocker.bounds.Overlaps(reach)) continue;
        const auto hit = narrowphase::Sweep(mover, motion, *blocker.shape);
        if (hit && (!nearest || hit->distance < nearest->hit.distance))
            nearest = Contact{*hit, &blocker};
    }
    return nearest;
}

}  // namespace platform
