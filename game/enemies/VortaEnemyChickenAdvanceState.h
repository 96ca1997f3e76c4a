#pragma once

#include "PlexaRunnerEngine/enemies/EnemyAdvanceState.h"

namespace Vorta {

// The chicken runs at the hero and bursts, once, when it comes close; then it stands still.
class VortaEnemyChickenAdvanceState : public PlexaRunnerEngine::EnemyAdvanceState {
    PLATFORM_TYPE(VortaEnemyChickenAdvanceState, PlexaRunnerEngine::EnemyAdvanceState)

  public:
    // Ahead of the hero by at most this, it bursts; already behind him, too.
    float DistanceToAutodestroy = 0.f;
    bool IsActive = true;

    void Update() override;
    bool IsOnRange();
};

}  // namespace Vorta
