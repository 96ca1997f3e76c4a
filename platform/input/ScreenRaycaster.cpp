/*
 * Passes each usable camera in turn to the hit test stored in the current InputSystem, so all
 * casters of an engine share one provider.
 */
#include "platform/input/ScreenRaycaster.h"

#include "platform/core/TypeBuilder.h"
#include "platform/log/Log.h"

PLATFORM_REGISTER(platform::ScreenRaycaster, "ScreenRaycaster") {
    type.Field("cameras", &platform::ScreenRaycaster::cameras);
}

namespace platform {

void ScreenRaycaster::SetRayProvider(RayProvider provider) {
    if (InputSystem* system = InputSystem::Current())
        system->SetRayProvider(std::move(provider));
    else
        Log::Error("[ScreenRaycaster] SetRayProvider needs a running engine");
}

GameObject* ScreenRaycaster::Raycast(Vector2 screenPosition) const {
    const InputSystem* system = InputSystem::Current();
    // Calling an empty std::function throws, so a provider not yet installed is answered as a miss
    // here.
    if (!isActiveAndEnabled() || !system || !system->rayProvider()) return nullptr;
    for (const Ref<Component>& camera : cameras) {
        if (!camera || !camera->isActiveAndEnabled()) continue;
        if (GameObject* hit = system->rayProvider()(*camera, screenPosition)) return hit;
    }
    return nullptr;
}

}  // namespace platform
