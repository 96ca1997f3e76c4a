/*
 * Puts the player's marker on a base and turns its avatar along the road. SetNewTargetBase
 * initialises on first use and leads to MoveToBase, which in the instant case places the marker
 * and then calls LookAtNextBase. A route given to FollowPath is instead walked by LateUpdate, with
 * TargetReached advancing CurrentPathStep. TargetBase links these steps: its number is hidden by
 * LookAtNextBase and shown again before another base takes over.
 */
#include "game/progression/MapPlayerIndicator.h"

#include <utility>

#include "game/progression/MapBase.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"
#include "platform/math/Vectors.h"
#include "platform/ui/RectTransform.h"

PLATFORM_REGISTER(Vorta::MapPlayerIndicator, "Vorta.MapPlayerIndicator") {
    type.Field("MoveBeteweenBasesEnabled", &Vorta::MapPlayerIndicator::MoveBeteweenBasesEnabled);
    type.Field("MoveSpeed", &Vorta::MapPlayerIndicator::MoveSpeed);
    type.Field("Avatar", &Vorta::MapPlayerIndicator::Avatar);
}

namespace Vorta {

using Direction = MapPlayerIndicatorAvatarDirection;

// Clearing the target makes the next placement instant, even with walking enabled. A walk in
// progress stops because LateUpdate tests IsMoving; FollowPath later replaces the route left
// behind.
void MapPlayerIndicator::Init(bool forceInit) {
    if (IsInitialized && !forceInit) return;
    IsInitialized = true;
    TargetBase = nullptr;
    IsMoving = false;
    if (Avatar) Avatar->Init(forceInit);
}

void MapPlayerIndicator::LateUpdate() {
    MapBase* target = TargetBase.Get();
    if (!IsMoving || MovementPath.empty() || !target) return;
    platform::Transform* own = transform();
    const platform::Vector3 goal = target->transform()->position();
    const float step = MoveSpeed * platform::Time::deltaTime();
    // World positions are compared because the marker may still be a child of another base. With
    // MoveSpeed 5 and a frame of 0.02 s the step is 0.1: from 0.25 away it moves to 0.15, then
    // 0.05, and the next frame places it on the base.
    if (platform::Distance(own->position(), goal) > step) {
        own->SetPosition(platform::MoveTowards(own->position(), goal, step));
        return;
    }
    PlaceOn(*target);
    TargetReached();
}

void MapPlayerIndicator::SetNewTargetBase(MapBase* base) {
    if (!base) return;
    Init(false);
    MoveToBase(base, !MoveBeteweenBasesEnabled || !TargetBase);
}

void MapPlayerIndicator::MoveToBase(MapBase* base, bool instantMoving) {
    if (!base) {
        TargetBase = nullptr;
        return;
    }
    if (!instantMoving) {
        FollowPath(CalculatePathToBase(base, TargetBase.Get()));
        return;
    }
    // Shown before LookAtNextBase hides the new target's number; if both are the same base, the
    // number correctly ends up hidden.
    if (MapBase* previous = TargetBase.Get()) previous->ShowNumber(true);
    TargetBase = base;
    PlaceOn(*base);
    LookAtNextBase();
}

void MapPlayerIndicator::PlaceOn(MapBase& base) {
    platform::Transform* pivot =
        base.MapPlayerIndicatorPivot ? base.MapPlayerIndicatorPivot.Get() : base.transform();
    platform::Transform* own = transform();
    // Reparenting comes first, since the local scale and the anchored values below are relative to
    // the parent. Zero offsets bring the rectangle's corners onto its anchors.
    own->SetParent(pivot);
    own->SetPosition(pivot->position());
    own->SetLocalScale(platform::Vector3(1.f));
    if (auto* rect = dynamic_cast<platform::RectTransform*>(own)) {
        rect->SetAnchoredPosition(platform::Vector2(0.f));
        rect->SetOffsetMin(platform::Vector2(0.f));
        rect->SetOffsetMax(platform::Vector2(0.f));
    }
}

void MapPlayerIndicator::LookAtNextBase() {
    MapBase* base = TargetBase.Get();
    if (!base) return;
    base->ShowNumber(false);
    if (MapBase* next = base->FirstNextBase()) {
        LookAtBaseFromOther(*base, *next);
    } else if (MapBase* previous = base->FirstPreviousBase()) {
        // At the end of a road the avatar keeps the heading of the stretch that led here, from the
        // previous base to this one.
        LookAtBaseFromOther(*previous, *base);
    } else {
        LookAtDefaultDirection();
    }
}

void MapPlayerIndicator::LookAtBaseFromOther(const MapBase& from, const MapBase& to) {
    // Local positions are comparable only while both bases share the same parent space; depth is
    // dropped.
    const platform::Vector3 d = to.transform()->localPosition() - from.transform()->localPosition();
    LookAtDirection({d.x, d.y});
}

void MapPlayerIndicator::LookAtDefaultDirection() {
    LookAtDirection({-1.f, 0.f});
}

void MapPlayerIndicator::LookAtDirection(platform::Vector2 direction) {
    if (Avatar) Avatar->LookAtDirection(PoseOf(direction));
}

// Angle gives 0 to 180 degrees, so directions with negative y are mirrored into the upper half of
// the circle's range. Adding 22.5 centres the sectors on their directions: straight up is 90,
// becomes 112.5 and takes Up; straight down is 270, becomes 292.5 and also takes Up; left is 180,
// becomes 202.5 and takes Left.
Direction MapPlayerIndicator::PoseOf(platform::Vector2 direction) {
    const platform::Vector2 unit = platform::Normalized(direction);
    float angle = platform::Angle({1.f, 0.f}, unit);
    if (unit.y < 0.f && angle < 180.f) angle = 360.f - angle;
    angle += 22.5f;
    if (angle > 360.f) angle -= 360.f;
    struct Band {
        float below;
        Direction pose;
    };
    // Downward directions take the upward pose: the avatar has none facing down.
    static constexpr Band kBands[] = {{45.f, Direction::Right}, {90.f, Direction::RightUp},
                                      {135.f, Direction::Up},   {180.f, Direction::LeftUp},
                                      {270.f, Direction::Left}, {315.f, Direction::Up},
                                      {360.f, Direction::Right}};
    if (angle >= 0.f)
        for (const Band& band : kBands)
            if (angle < band.below) return band.pose;
    // An angle that no band takes, such as a NaN, gets the same pose as the default direction.
    return Direction::Left;
}

std::vector<platform::Ref<MapBase>> MapPlayerIndicator::CalculatePathToBase(MapBase*, MapBase*) {
    return {};
}

void MapPlayerIndicator::FollowPath(std::vector<platform::Ref<MapBase>> path) {
    // A route whose first base is gone is ignored whole, leaving the current target and any walk
    // untouched.
    if (path.empty() || !path.front()) return;
    MovementPath = std::move(path);
    CurrentPathStep = 0;
    if (MapBase* previous = TargetBase.Get()) previous->ShowNumber(true);
    TargetBase = MovementPath.front();
    IsMoving = true;
}

// CurrentPathStep is the index of the base just reached. On a route of two, reaching entry 0 makes
// it 1 and entry 1 the target; reaching that makes it 2 and ends the walk. An entry that is gone
// ends the route early, at the last base reached.
void MapPlayerIndicator::TargetReached() {
    ++CurrentPathStep;
    if (CurrentPathStep < int(MovementPath.size()) && MovementPath[size_t(CurrentPathStep)]) {
        if (MapBase* reached = TargetBase.Get()) reached->ShowNumber(true);
        TargetBase = MovementPath[size_t(CurrentPathStep)];
        LookAtNextBase();
        return;
    }
    IsMoving = false;
    CurrentPathStep = 0;
    MovementPath.clear();
    LookAtNextBase();
}

}  // namespace Vorta
