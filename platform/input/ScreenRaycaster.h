#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSystem.h"
#include "platform/math/MathTypes.h"

namespace platform {

// Finds the scene object under a touch through a list of cameras, for the gesture recognisers
// on its object. The hit test belongs to the camera and physics layers: they install it per
// engine with SetRayProvider (from their own engine system's OnEngineStart, say). Until one
// is installed, nothing is hit.
class ScreenRaycaster : public Behaviour {
    PLATFORM_TYPE(ScreenRaycaster, Behaviour)

    static void SetRayProvider(RayProvider provider);

    // Camera components, tried in order; the first that hits wins. Destroyed or disabled
    // cameras are passed over.
    std::vector<Ref<Component>> cameras;

    // Null when this caster is disabled or nothing is hit.
    GameObject* Raycast(Vector2 screenPosition) const;
};

}  // namespace platform
