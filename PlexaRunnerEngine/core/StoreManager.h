#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"

namespace PlexaRunnerEngine {

// The store catalogue and its buying rules, held for the whole application.
class StoreManager : public Singleton<StoreManager> {
    PLATFORM_TYPE(StoreManager, Singleton<StoreManager>)

    virtual void Init(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
