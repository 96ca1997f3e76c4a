#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"

namespace PlexaRunnerEngine {

// The catalogue of track objects, held for the whole application.
class ModuleObjectProvider : public Singleton<ModuleObjectProvider> {
    PLATFORM_TYPE(ModuleObjectProvider, Singleton<ModuleObjectProvider>)

    virtual void Init(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
