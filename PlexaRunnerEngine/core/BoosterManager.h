#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"

namespace PlexaRunnerEngine {

// The booster catalogue, held for the whole application.
class BoosterManager : public Singleton<BoosterManager> {
    PLATFORM_TYPE(BoosterManager, Singleton<BoosterManager>)

    virtual void Init(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
