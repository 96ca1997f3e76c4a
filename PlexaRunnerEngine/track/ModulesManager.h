#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"

namespace PlexaRunnerEngine {

// The catalogue of track modules, held for the whole application.
class ModulesManager : public Singleton<ModulesManager> {
    PLATFORM_TYPE(ModulesManager, Singleton<ModulesManager>)

    virtual void Init(bool forceLoad);
};

}  // namespace PlexaRunnerEngine
