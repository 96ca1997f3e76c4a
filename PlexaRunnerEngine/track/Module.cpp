/*
 * Runs a track module from start to removal. Start indexes the containers already under the
 * module, then has each object filter spawn its objects, either at once or spread over frames.
 * Containers maps an object type to its container and is shared by the initial scan and
 * GetModuleObjectContainer, which adds missing entries on demand. DestroyMe later takes the module
 * down child by child.
 */
#include "PlexaRunnerEngine/track/Module.h"

#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "PlexaRunnerEngine/track/RunnerPerformanceChecker.h"
#include "platform/core/EnumInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::Module, "PlexaRunnerEngine.Module") {
    using PlexaRunnerEngine::Module;
    type.Field("Data", &Module::Data);
    type.Field("StartAnchorPoints", &Module::StartAnchorPoints);
    type.Field("FinishAnchorPoints", &Module::FinishAnchorPoints);
    type.Field("UseAnchors", &Module::UseAnchors);
    type.Field("LoadWithCoroutine", &Module::LoadWithCoroutine);
    type.Field("UseDrawCallBatching", &Module::UseDrawCallBatching);
    type.Field("ShowGizmos", &Module::ShowGizmos);
}

namespace PlexaRunnerEngine {
namespace {

std::vector<ModuleObjectFilter*> FiltersOf(const platform::GameObject* module) {
    return module->GetComponentsInChildren<ModuleObjectFilter>(true);
}

}  // namespace

void Module::Start() {
    GameManager* game = GameManager::Instance();
    PerformanceChecker = game ? game->PerformanceChecker() : nullptr;
    // Comes before spawning so that GetModuleObjectContainer can find existing containers rather
    // than create new ones.
    LoadModuleObjectContainers();
    if (LoadWithCoroutine)
        InstantiateAllModuleObjectsWithCoroutine();
    else
        InstantiateAllModuleObjects();
}

void Module::InstantiateAllModuleObjectsWithCoroutine() {
    StartRoutine(InstantiateModuleObjects());
}

void Module::InstantiateAllModuleObjects() {
    for (ModuleObjectFilter* filter : FiltersOf(gameObject()))
        InstantiateSingleModuleObjectFilter(filter->transform(), true);
}

platform::Routine Module::InstantiateModuleObjects() {
    // Held as Refs, not raw pointers, because the routine waits between filters and one may be
    // destroyed meanwhile; the check in the loop skips those.
    std::vector<platform::Ref<ModuleObjectFilter>> filters;
    for (ModuleObjectFilter* filter : FiltersOf(gameObject())) filters.emplace_back(filter);
    co_await platform::EndOfFrame{};
    if (filters.empty()) {
        co_await platform::NextFrame{};
        co_return;
    }
    for (const auto& filter : filters) {
        // Passes false, so this path spawns filters whatever their priority, unlike
        // InstantiateAllModuleObjects.
        if (filter) InstantiateSingleModuleObjectFilter(filter->transform(), false);
        co_await platform::EndOfFrame{};
    }
    co_await platform::NextFrame{};
}

void Module::InstantiateSingleModuleObjectFilter(platform::Transform* filterTransform,
                                                 bool checkPriority) {
    ModuleObjectFilter* filter =
        filterTransform ? filterTransform->gameObject()->GetComponent<ModuleObjectFilter>()
                        : nullptr;
    if (!filter) return;
    // With a current priority of 2, a filter of priority 1 is skipped and one of priority 2
    // spawns. Without a performance checker, nothing is skipped.
    if (checkPriority && PerformanceChecker &&
        filter->GetSpawnPriority() < PerformanceChecker->GetCurrentPriority())
        return;
    ModuleObjectFilter::InstantiateModuleObject(filter, this);
}

void Module::LoadModuleObjectContainers() {
    std::vector<ModuleObjectContainer*> found =
        gameObject()->GetComponentsInChildren<ModuleObjectContainer>(false);
    // Finding none leaves Containers as it was; otherwise the map is rebuilt from scratch.
    if (found.empty()) return;
    Containers.emplace();
    // If two containers share a type, the later one in the list takes the entry.
    for (ModuleObjectContainer* container : found)
        (*Containers)[container->ModuleObjectType] = container;
}

ModuleObjectContainer* Module::GetModuleObjectContainer(int moduleObjectType) {
    if (!Containers || Containers->empty()) Containers.emplace();
    auto known = Containers->find(moduleObjectType);
    // An entry whose container is gone counts as missing: a new container is made and overwrites
    // it below.
    if (known != Containers->end() && known->second) return known->second.Get();
    platform::GameObject* holder = platform::GameObject::Create(
        "MO_" + platform::EnumName(static_cast<ModuleObjectType>(moduleObjectType)) + " Container");
    auto* container = holder->AddComponent<ModuleObjectContainer>();
    platform::Transform* placed = holder->transform();
    placed->SetParent(transform(), false);
    placed->SetLocalPosition(platform::Vector3{0.f});
    placed->SetRotation(transform()->rotation());
    placed->SetLocalScale(transform()->localScale());
    placed->SetAsFirstSibling();
    container->ModuleObjectType = moduleObjectType;
    (*Containers)[moduleObjectType] = container;
    return container;
}

void Module::DestroyMe() {
    StartRoutine(DestroyMeCoroutine());
}

platform::Routine Module::DestroyMeCoroutine() {
    // Taken at the start: a destroyed child lingers until the frame's end.
    std::vector<platform::Ref<platform::GameObject>> children;
    for (platform::Transform* child : transform()->children())
        children.emplace_back(child->gameObject());
    for (const auto& child : children) {
        if (child) platform::Object::Destroy(child.Get());
        // Spreads the work out: a module with 5 children waits through 5 frame ends before it is
        // itself destroyed.
        co_await platform::EndOfFrame{};
    }
    platform::Object::Destroy(gameObject());
}

float Module::GetMinZ() const {
    return transform()->position().z;
}

float Module::GetMaxZ() const {
    // From a minimum of 240, a length of 80 gives 320 and a length of 0 gives 240. A negative
    // length or missing Data falls back to the default, giving 360.
    if (Data && Data->ModuleLength >= 0.f) return GetMinZ() + Data->ModuleLength;
    return GetMinZ() + DEFAULT_MODULE_LENGTH;
}

}  // namespace PlexaRunnerEngine
