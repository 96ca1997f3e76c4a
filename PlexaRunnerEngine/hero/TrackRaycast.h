#pragma once

#include <vector>

#include "platform/math/MathTypes.h"
#include "platform/physics/RaycastHit.h"

namespace PlexaRunnerEngine {

class ModuleObject;

// The hero's probes of the track: rays that look for the nearest track object.
class TrackRaycast {
  public:
    TrackRaycast() = delete;

    // Among the hits whose object or one of its parents carries a track object, the track
    // object whose hit point lies nearest to `reference`; none when no hit has one.
    static ModuleObject* NearestModuleObject(const std::vector<platform::RaycastHit>& hits,
                                             platform::Vector3 reference);
};

}  // namespace PlexaRunnerEngine
