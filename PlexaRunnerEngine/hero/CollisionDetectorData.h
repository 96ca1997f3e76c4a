#pragma once

#include "PlexaRunnerEngine/hero/EnemyLocation.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// One detection box of the hero's enemy detector: its location, the centre's offset from the
// hero and the box's full size.
struct CollisionDetectorData {
    CollisionDetectorData() = default;
    CollisionDetectorData(EnemyLocation location, platform::Vector3 boxOffSet,
                          platform::Vector3 boxExtends)
        : Location(location), BoxOffSet(boxOffSet), BoxExtends(boxExtends) {}

    EnemyLocation Location = EnemyLocation::Back;
    platform::Vector3 BoxOffSet{0.f};
    platform::Vector3 BoxExtends{0.f};
};

}  // namespace PlexaRunnerEngine
