/*
 * Looks a component up in the current world in two passes: the first, with inactive objects
 * included, counts the instances, and the second prefers an active one. Duplicates are logged but
 * do not stop the lookup.
 */
#include "game/services/FindHelper.h"

#include <string>

#include "PlexaRunnerEngine/core/Debug.h"
#include "platform/core/World.h"

namespace Vorta {

platform::Component* FindHelper::FindInstance(const platform::TypeInfo& type) {
    return Find(type, false);
}

platform::Component* FindHelper::Find(const platform::TypeInfo& type, bool reportAsError) {
    const platform::World& world = platform::World::Current();
    const auto loaded = world.FindComponents(type, true);
    if (loaded.size() > 1) {
        const std::string message =
            "[MonoSingleton] Found multiple instances of singleton: " + type.Name();
        if (reportAsError)
            PlexaRunnerEngine::Debug::LogError(message);
        else
            PlexaRunnerEngine::Debug::Log(message);
    }
    // An active instance wins even when an inactive one stands first in the loaded list.
    if (platform::Component* active = world.FindComponent(type, false)) return active;
    return loaded.empty() ? nullptr : loaded.front();
}

}  // namespace Vorta
