/*
 * Bundles one contact and works out how the hero should react to it. The hit normal becomes a
 * direction, a mirrored object has its left and right exchanged, and the object's CollisionConfig
 * then chooses the action.
 */
#include "PlexaRunnerEngine/hero/CollisionData.h"

#include <utility>

#include "PlexaRunnerEngine/core/VectorUtils.h"
#include "PlexaRunnerEngine/hero/CollisionConfig.h"
#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "platform/core/Transform.h"

namespace PlexaRunnerEngine {

CollisionData::CollisionData(std::optional<platform::ControllerColliderHit> hitInfo,
                             int receiverType, PlexaRunnerEngine::ModuleObject* moduleObject)
    : HitInfo(std::move(hitInfo)), ReceiverType(receiverType), ModuleObject(moduleObject) {}

VectorDirection CollisionData::GetDirection(float offset) const {
    // GetCollisionAction checks for a hit before it asks, so this fallback only reaches direct
    // callers.
    if (!HitInfo) return VectorDirection::Front;
    return VectorUtils::GetVectorDirection(HitInfo->normal, offset);
}

CollisionAction CollisionData::GetCollisionAction(float offset) const {
    const auto* object = ModuleObject.Get();
    if (!object || !object->CollisionConfig || !HitInfo) return CollisionAction::None;
    VectorDirection direction = GetDirection(offset);
    // An object mirrored across x turns its left side to where its right one would be.
    if (object->transform()->localScale().x == -1.f) {
        // The else keeps a swapped value from being swapped back. On a mirrored object a Left
        // normal becomes Right, and the configuration answers with LeftCollisionAction instead of
        // RightCollisionAction.
        if (direction == VectorDirection::Left)
            direction = VectorDirection::Right;
        else if (direction == VectorDirection::Right)
            direction = VectorDirection::Left;
    }
    return object->CollisionConfig->GetCollisionAction(direction);
}

}  // namespace PlexaRunnerEngine
