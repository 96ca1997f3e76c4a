#pragma once

namespace PlexaRunnerEngine {

// What kind of thing the hero touched; the hero states pick their reaction by it.
enum class CollisionReceiverType : int {
    ModuleObject = 0,
    Projectile = 1,
    Trigger = 2,
    Tutorial = 3,
    Collectible = 4,
};

}  // namespace PlexaRunnerEngine
