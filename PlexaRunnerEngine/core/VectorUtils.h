#pragma once

#include "PlexaRunnerEngine/core/VectorDirection.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// Direction tests on a vector against a threshold, used to classify collision normals. The
// x tests read the raw vector, the y and z tests the normalised one; the one-sided tests all
// compare with +offset.
class VectorUtils {
  public:
    VectorUtils() = delete;

    static bool IsLeft(platform::Vector3 direction, float offset);
    static bool IsRight(platform::Vector3 direction, float offset);
    static bool IsUp(platform::Vector3 direction, float offset);
    static bool IsDown(platform::Vector3 direction, float offset);
    static bool IsFront(platform::Vector3 direction, float offset);
    static bool IsBack(platform::Vector3 direction, float offset);
    static bool IsLateral(platform::Vector3 direction, float offset);
    static bool IsVertical(platform::Vector3 direction, float offset);
    // The first that holds of right, left, up, down, front, back; front when none does.
    static VectorDirection GetVectorDirection(platform::Vector3 direction, float offset);
};

}  // namespace PlexaRunnerEngine
