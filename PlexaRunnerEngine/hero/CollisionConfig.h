#pragma once

#include "PlexaRunnerEngine/core/VectorDirection.h"
#include "PlexaRunnerEngine/hero/CollisionAction.h"
#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// A track object's collision actions. Sides are named as the object faces the oncoming hero:
// its front looks back down the track (-z), its right side to the world's left (-x).
class CollisionConfig : public platform::Behaviour {
    PLATFORM_TYPE(CollisionConfig, platform::Behaviour)

    CollisionAction DefaultCollisionAction = CollisionAction::None;
    // Off: the default action applies to every side.
    bool AdvancedConfig = false;
    CollisionAction FrontCollisionAction = CollisionAction::None;
    CollisionAction BackCollisionAction = CollisionAction::None;
    CollisionAction TopCollisionAction = CollisionAction::None;
    CollisionAction BottomCollisionAction = CollisionAction::None;
    CollisionAction LeftCollisionAction = CollisionAction::None;
    CollisionAction RightCollisionAction = CollisionAction::None;

    // `direction` is where the touched surface's normal points: a normal pointing back at the
    // hero (Back) means he ran into the front face.
    CollisionAction GetCollisionAction(VectorDirection direction) const;
};

}  // namespace PlexaRunnerEngine
