#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"

namespace PlexaRunnerEngine {

// The level catalogue, held for the whole application.
class LevelManager : public Singleton<LevelManager> {
    PLATFORM_TYPE(LevelManager, Singleton<LevelManager>)

    virtual void Init(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
