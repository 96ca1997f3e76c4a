#pragma once

namespace PlexaRunnerEngine {

// The hero controller's settings for what hurts the hero.
struct DefenseConfig {
    bool AffectedByEnemies = false;
    bool AffectedByProjectiles = false;
    bool AffectedByObstacles = false;
    bool DestroyCollidedObject = false;
    float DefendingTime = 0.f;
};

}  // namespace PlexaRunnerEngine
