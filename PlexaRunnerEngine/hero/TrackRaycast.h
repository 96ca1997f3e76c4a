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

    // A track object a ray met, and where.
    struct TrackHit {
        ModuleObject* object = nullptr;
        platform::Vector3 point{0.f};
    };

    // Among the hits whose object or one of its parents carries a track object, the one whose
    // hit point lies nearest to `reference` (the earlier of equals); no object when no hit has
    // one.
    static TrackHit NearestTrackHit(const std::vector<platform::RaycastHit>& hits,
                                    platform::Vector3 reference);
    // The track object of NearestTrackHit.
    static ModuleObject* NearestModuleObject(const std::vector<platform::RaycastHit>& hits,
                                             platform::Vector3 reference);
};

}  // namespace PlexaRunnerEngine
