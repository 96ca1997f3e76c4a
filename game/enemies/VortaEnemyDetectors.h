#pragma once

#include <vector>

#include "PlexaRunnerEngine/enemies/EnemyDetectors.h"

namespace Vorta {

// The game's detectors: they keep still while the hero's side or front attack is under way
// right beside the enemy, and arm again whenever the hero is put back on the track.
class VortaEnemyDetectors : public PlexaRunnerEngine::EnemyDetectors {
    PLATFORM_TYPE(VortaEnemyDetectors, PlexaRunnerEngine::EnemyDetectors)

  public:
    void OnEnable() override;
    void OnDisable() override;
    void CallEnemyAction(int state) override;
    // Arms the entries whose state is listed and leaves the others as they are.
    void RestoreById(const std::vector<int>& detectorsId);

  private:
    void HandlePlayerRespawned();
    bool HeroAttacksBeside();
};

}  // namespace Vorta
