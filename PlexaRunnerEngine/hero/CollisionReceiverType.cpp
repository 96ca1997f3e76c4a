/*
 * Registers the receiver kinds by name. CollisionReceiver stores its kind as a plain int and
 * CollisionManager passes that int to its listeners, so these numbers and the enum's must agree.
 */
#include "PlexaRunnerEngine/hero/CollisionReceiverType.h"

#include "platform/core/EnumInfo.h"

namespace {

using PlexaRunnerEngine::CollisionReceiverType;

[[maybe_unused]] const bool collisionReceiverTypeRegistered =
    platform::RegisterEnum<CollisionReceiverType>("PlexaRunnerEngine.CollisionReceiverType",
                                                  {{"ModuleObject", 0},
                                                   {"Projectile", 1},
                                                   {"Trigger", 2},
                                                   {"Tutorial", 3},
                                                   {"Collectible", 4}});

}  // namespace
