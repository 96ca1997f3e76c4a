#pragma once

#include "PlexaRunnerEngine/characters/GameBooster.h"

namespace Vorta {

// The wrist device recharges faster by the record's percentage for the rest of the run.
class FasterRechargeTimeBooster : public PlexaRunnerEngine::GameBooster {
    PLATFORM_TYPE(FasterRechargeTimeBooster, PlexaRunnerEngine::GameBooster)

  public:
    bool IsActive = false;

    void Init() override;
    void UseBooster() override;
    void DisableBooster() override;
    virtual void SetLocalPosition();
};

}  // namespace Vorta
