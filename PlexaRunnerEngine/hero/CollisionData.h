#pragma once

#include <optional>

#include "PlexaRunnerEngine/core/VectorDirection.h"
#include "PlexaRunnerEngine/hero/CollisionAction.h"
#include "platform/core/Ref.h"
#include "platform/physics/ControllerColliderHit.h"

namespace PlexaRunnerEngine {

class ModuleObject;

// One contact of the hero's capsule, as every active state hears of it: the hit, the type of
// the receiver that reported it and the track object touched.
class CollisionData {
  public:
    CollisionData(std::optional<platform::ControllerColliderHit> hitInfo, int receiverType,
                  PlexaRunnerEngine::ModuleObject* moduleObject);

    std::optional<platform::ControllerColliderHit> HitInfo;
    int ReceiverType = 0;
    platform::Ref<PlexaRunnerEngine::ModuleObject> ModuleObject;

    // The side the touched surface's normal points to; Front without a hit.
    VectorDirection GetDirection(float offset) const;
    // The touched object's action for that side (an object mirrored across x has its left and
    // right sides swapped); None without an object, a collision configuration or a hit.
    CollisionAction GetCollisionAction(float offset) const;
};

}  // namespace PlexaRunnerEngine
