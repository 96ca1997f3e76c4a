#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// Counts what one run earns: score, coins and collectibles.
class ScoreManager : public platform::Behaviour {
    PLATFORM_TYPE(ScoreManager, platform::Behaviour)

    virtual void Init(bool forceLoad);

    float Score() const { return score_; }
    float Coins() const { return coins_; }

  private:
    float score_ = 0.f;
    float coins_ = 0.f;
};

}  // namespace PlexaRunnerEngine
