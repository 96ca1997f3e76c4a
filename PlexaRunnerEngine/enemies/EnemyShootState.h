#pragma once

#include <string>

#include "PlexaRunnerEngine/enemies/EnemyState.h"

namespace PlexaRunnerEngine {

// Fires one projectile, from the template the enemy's shooting settings name.
class EnemyShootState : public EnemyState {
    PLATFORM_TYPE(EnemyShootState, EnemyState)

  public:
    // Resource folder of the projectile templates, ending in a slash.
    std::string ProjectilesPath;

    void StartState() override;
};

}  // namespace PlexaRunnerEngine
