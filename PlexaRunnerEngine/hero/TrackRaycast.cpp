/*
 * Reduces a list of ray hits to the track object nearest a reference point, in one pass that keeps
 * the best hit so far.
 */
#include "PlexaRunnerEngine/hero/TrackRaycast.h"

#include <limits>

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "platform/math/Vectors.h"

namespace PlexaRunnerEngine {

TrackRaycast::TrackHit TrackRaycast::NearestTrackHit(const std::vector<platform::RaycastHit>& hits,
                                                     platform::Vector3 reference) {
    TrackHit nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& hit : hits) {
        auto* object =
            hit.gameObject() ? hit.gameObject()->GetComponentInParent<ModuleObject>() : nullptr;
        const float distance = platform::Distance(hit.point, reference);
        // Hits without a track object are passed over however near they are: with distances 1 (no
        // object), 3 and 2, the hit at 2 wins. The strict comparison keeps the first of equals.
        if (object && distance < best) {
            best = distance;
            nearest = {object, hit.point};
        }
    }
    return nearest;
}

ModuleObject* TrackRaycast::NearestModuleObject(const std::vector<platform::RaycastHit>& hits,
                                                platform::Vector3 reference) {
    return NearestTrackHit(hits, reference).object;
}

}  // namespace PlexaRunnerEngine
