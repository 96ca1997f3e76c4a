#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

// One cache entry: the inactive copy, where its template came from, and when it was last
// asked for (game-clock seconds, so runs age their entries deterministically).
template <class T>
struct InstantiateObjectData {
    InstantiateObjectData(T* object, std::string path, double instanceTime)
        : Object(object), Path(std::move(path)), InstanceTime(instanceTime) {}

    platform::Ref<T> Object;
    std::string Path;
    double InstanceTime;
};

}  // namespace PlexaRunnerEngine
