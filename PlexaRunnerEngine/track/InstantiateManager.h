#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// Keeps one inactive copy per template id, so placing a track object clones a cached copy
// instead of loading its template again. T is the component type of the cached objects.
template <class T>
class InstantiateManager : public platform::Behaviour {
    PLATFORM_TYPE(InstantiateManager, platform::Behaviour)

    // (Re)starts the cache.
    virtual void Init() {}
};

}  // namespace PlexaRunnerEngine
