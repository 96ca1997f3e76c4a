/*
 * Turns a placeholder in a module into a real track object. The provider lists the catalogue
 * entries that match the filter, the first one's template is cloned, and the clone takes over the
 * filter's place, rotation and scale before the filter's own collision settings are applied.
 * Colliders are switched off by a separate call, which judges the collision settings the object
 * has by then.
 */
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleObjectContainer.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/physics/Collider.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleObjectFilter, "PlexaRunnerEngine.ModuleObjectFilter") {
    using PlexaRunnerEngine::ModuleObjectFilter;
    type.Field("ConfigList", &ModuleObjectFilter::ConfigList);
    type.Field("FixedModuleObjectList", &ModuleObjectFilter::FixedModuleObjectList);
    type.Field("SpawnPriority", &ModuleObjectFilter::SpawnPriority);
    type.Field("Config", &ModuleObjectFilter::Config);
    type.Field("GizmoColor", &ModuleObjectFilter::GizmoColor);
    type.Field("ShowGizmos", &ModuleObjectFilter::ShowGizmos);
}

namespace PlexaRunnerEngine {
namespace {

// Prefers the module's container for the clone's kind. Without a module, a config or such a
// container, the clone becomes a sibling of the filter.
platform::Transform* ParentFor(ModuleObjectFilter* filter, Module* parentModule,
                               const ModuleObject* clone) {
    if (parentModule && clone->Config)
        if (ModuleObjectContainer* container =
                parentModule->GetModuleObjectContainer(clone->Config->ObjectType))
            return container->transform();
    return filter->transform()->parent();
}

}  // namespace

ModuleObject* ModuleObjectFilter::InstantiateModuleObject(ModuleObjectFilter* filter,
                                                          Module* parentModule) {
    if (!filter) return nullptr;
    ModuleObjectProvider* provider = ModuleObjectProvider::Instance();
    if (!provider) return nullptr;
    auto candidates = provider->GetModuleObjectsByFilter(filter);
    // No match is an ordinary outcome and gives null without a log entry, unlike a matching entry
    // whose template can't be had.
    if (candidates.empty()) return nullptr;
    // Just the first candidate is tried, so the provider's order decides the choice; if its
    // template is missing, the later candidates are not used instead.
    ModuleObject* prefab = candidates.front()->Prefab();
    ModuleObject* clone = prefab ? platform::Object::Instantiate(prefab) : nullptr;
    if (!clone) {
        Debug::LogError("[ModuleObjectFilter] Unable to find my MO: " +
                        filter->gameObject()->name());
        return nullptr;
    }
    if (clone->Config) clone->gameObject()->SetName(clone->Config->Id);
    platform::Transform* placed = clone->transform();
    // The parent is set before the pose and scale, so that these are the last word on where the
    // clone stands. The scale is copied as a local value and therefore counts relative to the new
    // parent.
    placed->SetParent(ParentFor(filter, parentModule, clone));
    placed->SetPositionAndRotation(filter->transform()->position(),
                                   filter->transform()->rotation());
    placed->SetLocalScale(filter->transform()->localScale());
    clone->gameObject()->SetActive(true);
    // Works on the clone, so the cached template keeps its own collision config for the next
    // filter.
    return ApplyConfigChanges(filter, clone);
}

ModuleObject* ModuleObjectFilter::ApplyConfigChanges(ModuleObjectFilter* filter,
                                                     ModuleObject* moToChange) {
    return filter ? filter->ApplyConfigChanges(moToChange) : moToChange;
}

// The flag alone decides: when it is set, an empty collision config in the filter also replaces
// the object's own.
ModuleObject* ModuleObjectFilter::ApplyConfigChanges(ModuleObject* moToChange) {
    if (Config && moToChange && Config->ApplyNewCollisionConfig)
        moToChange->CollisionConfig = Config->CollisionConfig;
    return moToChange;
}

void ModuleObjectFilter::DisableColliders(ModuleObject* moToChange) {
    if (!moToChange) return;
    const CollisionConfig* config = moToChange->CollisionConfig.Get();
    // Colliders stay on if touching the object can have an effect: an advanced config or a default
    // action other than None. An object without any collision config falls through and loses its
    // colliders.
    if (config &&
        (config->AdvancedConfig || config->DefaultCollisionAction != CollisionAction::None))
        return;
    for (platform::Collider* collider :
         GameObjectUtils::GetComponentsInHierarchy<platform::Collider>(moToChange->gameObject(),
                                                                       true, true))
        collider->SetEnabled(false);
}

}  // namespace PlexaRunnerEngine
