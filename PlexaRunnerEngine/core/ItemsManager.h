#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"

namespace PlexaRunnerEngine {

// The collectible-item catalogue, held for the whole application.
class ItemsManager : public Singleton<ItemsManager> {
    PLATFORM_TYPE(ItemsManager, Singleton<ItemsManager>)

    virtual void Init(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
