/*
 * Adds the same turn to the transform in each Update; the default of zeros leaves the object
 * still.
 */
#include "game/services/RotateIt.h"

#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::RotateIt, "Vorta.RotateIt") {
    type.Field("RotationAxis", &Vorta::RotateIt::RotationAxis);
}

namespace Vorta {

void RotateIt::Update() {
    // A z value of 2 turns the object 120 degrees a second at 60 frames per second, and 60 degrees
    // at 30.
    transform()->Rotate(RotationAxis);
}

}  // namespace Vorta
