#pragma once

#include <vector>

#include "game/progression/MapPlayerIndicatorAvatar.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/MathTypes.h"

namespace Vorta {

class MapBase;

// The player's marker on a map: it stands on one base, filling the base's indicator pivot and
// hiding its number, and its avatar faces along the road. With walking enabled a new target is
// reached along a route; no route between bases is computed, so it stays where it is. No base
// clears the target; no avatar leaves the pose unshown.
class MapPlayerIndicator : public platform::Behaviour {
    PLATFORM_TYPE(MapPlayerIndicator, platform::Behaviour)

  public:
    bool MoveBeteweenBasesEnabled = false;
    // Units per second along a route.
    float MoveSpeed = 5.f;
    platform::Ref<MapPlayerIndicatorAvatar> Avatar;

    platform::Ref<MapBase> TargetBase;
    bool IsMoving = false;
    bool IsInitialized = false;
    std::vector<platform::Ref<MapBase>> MovementPath;
    int CurrentPathStep = 0;

    // Once, or again when forced: no target, not moving, the avatar set up.
    virtual void Init(bool forceInit);
    // Walks a route step by step while moving.
    void LateUpdate() override;

    // Nothing for no base; at once unless walking is enabled and there is a target.
    void SetNewTargetBase(MapBase* base);
    void MoveToBase(MapBase* base, bool instantMoving);
    // Hides the target's number and faces the first next base, else along the road from the
    // first previous one, else left.
    void LookAtNextBase();
    void LookAtBaseFromOther(const MapBase& from, const MapBase& to);
    void LookAtDefaultDirection();
    // The avatar's pose for a direction on the map; there is no downward pose.
    void LookAtDirection(platform::Vector2 direction);
    static MapPlayerIndicatorAvatarDirection PoseOf(platform::Vector2 direction);
    // Always empty: the map gives no route between bases.
    std::vector<platform::Ref<MapBase>> CalculatePathToBase(MapBase* target, MapBase* from);
    // Starts walking a non-empty route from its first base on.
    void FollowPath(std::vector<platform::Ref<MapBase>> path);
    // The next base of the route, or the route's end.
    void TargetReached();

  private:
    // Under the base's pivot (the base itself without one), filling it.
    void PlaceOn(MapBase& base);
};

}  // namespace Vorta
