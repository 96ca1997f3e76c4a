/*
 * Classifies a direction by comparing its components with a threshold. The functions keep no
 * state, and the comparisons are strict, so a component equal to the threshold does not pass.
 */
#include "PlexaRunnerEngine/core/VectorUtils.h"

#include "platform/math/Vectors.h"

namespace PlexaRunnerEngine {

using platform::Normalized;
using platform::Vector3;

bool VectorUtils::IsLeft(Vector3 direction, float offset) {
    return direction.x < offset;
}

bool VectorUtils::IsRight(Vector3 direction, float offset) {
    return direction.x > offset;
}

bool VectorUtils::IsUp(Vector3 direction, float offset) {
    return Normalized(direction).y > offset;
}

bool VectorUtils::IsDown(Vector3 direction, float offset) {
    return Normalized(direction).y < offset;
}

bool VectorUtils::IsFront(Vector3 direction, float offset) {
    return Normalized(direction).z > offset;
}

bool VectorUtils::IsBack(Vector3 direction, float offset) {
    return Normalized(direction).z < offset;
}

// Expects an offset of zero or more: with a negative one the two ranges overlap and cover every
// finite x.
bool VectorUtils::IsLateral(Vector3 direction, float offset) {
    return direction.x < -offset || direction.x > offset;
}

bool VectorUtils::IsVertical(Vector3 direction, float offset) {
    const float y = Normalized(direction).y;
    return y > offset || y < -offset;
}

// Sideways is decided before the vector is normalised, and the order settles ties. With offset
// 0.5, (0, 3, 4) becomes (0, 0.6, 0.8) and gives Up, although z is larger.
VectorDirection VectorUtils::GetVectorDirection(Vector3 direction, float offset) {
    if (direction.x > offset) return VectorDirection::Right;
    if (direction.x < -offset) return VectorDirection::Left;
    const Vector3 unit = Normalized(direction);
    if (unit.y > offset) return VectorDirection::Up;
    if (unit.y < -offset) return VectorDirection::Down;
    if (unit.z > offset) return VectorDirection::Front;
    if (unit.z < -offset) return VectorDirection::Back;
    return VectorDirection::Front;
}

}  // namespace PlexaRunnerEngine
