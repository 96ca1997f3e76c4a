#pragma once

#include "PlexaRunnerEngine/enemies/EnemyShootState.h"

namespace Vorta {

// The game's shot: the projectile template's own speed and lifetime, fired from the enemy's
// shoot source with its muzzle effect, the aiming beam put out. It raises no start of its own.
class VortaEnemyShootState : public PlexaRunnerEngine::EnemyShootState {
    PLATFORM_TYPE(VortaEnemyShootState, PlexaRunnerEngine::EnemyShootState)

  public:
    void StartState() override;
};

}  // namespace Vorta
