#pragma once

#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/ModuleObject.h"
#include "PlexaRunnerEngine/track/ModuleObjectConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilterConfig.h"
#include "PlexaRunnerEngine/track/PerformancePriority.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class Module;

// A placeholder inside a module template: names the track objects that may stand at its place,
// by wanted descriptions and by fixed ids. The module places the first candidate here.
class ModuleObjectFilter : public platform::Behaviour {
    PLATFORM_TYPE(ModuleObjectFilter, platform::Behaviour)

    static constexpr PerformancePriority DEFAULT_SPAWN_PRIORITY = PerformancePriority::High;

    std::vector<platform::Ref<ModuleObjectConfig>> ConfigList;
    std::vector<std::string> FixedModuleObjectList;
    // An initial module places the object only while the current priority is not above it.
    PerformancePriority SpawnPriority = DEFAULT_SPAWN_PRIORITY;
    platform::Ref<ModuleObjectFilterConfig> Config;
    platform::Color GizmoColor{0.f, 0.f, 0.f, 1.f};
    bool ShowGizmos = true;

    // Places a clone of the filter's first candidate into its module's container of the
    // object's kind (the filter's parent without a module); none when nothing can be placed.
    static ModuleObject* InstantiateModuleObject(ModuleObjectFilter* filter, Module* parentModule);
    static ModuleObject* ApplyConfigChanges(ModuleObjectFilter* filter, ModuleObject* moToChange);
    // Switches off every collider of an object that the hero meets with no action.
    static void DisableColliders(ModuleObject* moToChange);

    // The collision override.
    virtual ModuleObject* ApplyConfigChanges(ModuleObject* moToChange);
    virtual PerformancePriority GetSpawnPriority() const { return SpawnPriority; }
    void ShowGizmo(bool show) { ShowGizmos = show; }
};

}  // namespace PlexaRunnerEngine
