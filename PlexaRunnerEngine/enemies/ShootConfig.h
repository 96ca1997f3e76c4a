#pragma once

#include <string>

namespace PlexaRunnerEngine {

// An enemy's shooting settings; the shoot states read the projectile, its speed and lifetime.
struct ShootConfig {
    bool CanShoot = false;
    float ShootVelocity = 0.f;
    int NumberOfShoots = 0;
    float TimeBetweenShoots = 0.f;
    float ShootLifeTime = 0.f;
    // The projectile template's name, appended to the shoot state's folder.
    std::string Projectile;
};

}  // namespace PlexaRunnerEngine
