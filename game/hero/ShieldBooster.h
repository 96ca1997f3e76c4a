#pragma once

#include "PlexaRunnerEngine/characters/GameBooster.h"

namespace Vorta {

// Extra lives for the run, as many as the record's quantity.
class ShieldBooster : public PlexaRunnerEngine::GameBooster {
    PLATFORM_TYPE(ShieldBooster, PlexaRunnerEngine::GameBooster)

  public:
    bool isActive = false;
    // Never advanced.
    float Counter = 0.f;

    void UseBooster() override;
    void DisableBooster() override;
};

}  // namespace Vorta
