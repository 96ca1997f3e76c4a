#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

// The store catalogue and its buying rules, held for the whole application.
class StoreManager : public Singleton<StoreManager> {
    PLATFORM_TYPE(StoreManager, Singleton<StoreManager>)

    // Whether the catalogue read, once it has loaded.
    static platform::Event<bool> OnStoreLoadFinished;

    virtual void Init(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
