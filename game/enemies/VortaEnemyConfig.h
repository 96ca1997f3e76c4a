#pragma once

#include "PlexaRunnerEngine/enemies/EnemyConfig.h"

namespace Vorta {

// The game's enemy tuning: how far from the hero its state sounds are still heard.
class VortaEnemyConfig : public PlexaRunnerEngine::EnemyConfig {
    PLATFORM_TYPE(VortaEnemyConfig, PlexaRunnerEngine::EnemyConfig)

  public:
    // To the hero's left.
    float minDistanceToPlaySoundX = 6.f;
    // Above the hero.
    float minDistanceToPlaySoundy = 6.f;
};

}  // namespace Vorta
