#pragma once

namespace PlexaRunnerEngine {

// Kinds of regular enemy.
enum class EnemyType : int {
    Base = 0,
    Flyer = 1,
    BaseShooter = 2,
    FlyerShooter = 3,
};

}  // namespace PlexaRunnerEngine
