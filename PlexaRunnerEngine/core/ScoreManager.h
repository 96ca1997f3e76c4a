#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// Counts what one run earns: score, coins and collectibles.
class ScoreManager : public platform::Behaviour {
    PLATFORM_TYPE(ScoreManager, platform::Behaviour)

    virtual void Init(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
