/*
 * Registers a track object's collision settings and picks the action for a touched side from the
 * direction of the surface normal. The lookup only reads the fields, and its caller has already
 * allowed for mirrored objects.
 */
#include "PlexaRunnerEngine/hero/CollisionConfig.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::CollisionConfig, "PlexaRunnerEngine.CollisionConfig") {
    using PlexaRunnerEngine::CollisionConfig;
    type.Field("DefaultCollisionAction", &CollisionConfig::DefaultCollisionAction);
    type.Field("AdvancedConfig", &CollisionConfig::AdvancedConfig);
    type.Field("FrontCollisionAction", &CollisionConfig::FrontCollisionAction);
    type.Field("BackCollisionAction", &CollisionConfig::BackCollisionAction);
    type.Field("TopCollisionAction", &CollisionConfig::TopCollisionAction);
    type.Field("BottomCollisionAction", &CollisionConfig::BottomCollisionAction);
    type.Field("LeftCollisionAction", &CollisionConfig::LeftCollisionAction);
    type.Field("RightCollisionAction", &CollisionConfig::RightCollisionAction);
}

namespace PlexaRunnerEngine {

CollisionAction CollisionConfig::GetCollisionAction(VectorDirection direction) const {
    if (!AdvancedConfig) return DefaultCollisionAction;
    switch (direction) {
        // The object faces the hero, so its horizontal sides are turned half round from the
        // world's directions and all four cases cross over. A normal pointing Left belongs to the
        // object's right side and gives RightCollisionAction. Up and Down are unaffected by such a
        // turn.
        case VectorDirection::Front:
            return BackCollisionAction;
        case VectorDirection::Back:
            return FrontCollisionAction;
        case VectorDirection::Left:
            return RightCollisionAction;
        case VectorDirection::Right:
            return LeftCollisionAction;
        case VectorDirection::Up:
            return TopCollisionAction;
        case VectorDirection::Down:
            return BottomCollisionAction;
        // Any other direction value falls back to the default action, even with AdvancedConfig on.
        default:
            return DefaultCollisionAction;
    }
}

}  // namespace PlexaRunnerEngine
