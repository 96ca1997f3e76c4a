#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "PlexaRunnerEngine/track/ModuleAnchorPoint.h"
#include "PlexaRunnerEngine/track/ModuleConfig.h"
#include "PlexaRunnerEngine/track/ModuleObjectContainer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace PlexaRunnerEngine {

class RunnerPerformanceChecker;

// An authored piece of track: where other modules join it, the containers of the track
// objects it spawns from its filters, its extent along the track, and its dismantling.
class Module : public platform::Behaviour {
    PLATFORM_TYPE(Module, platform::Behaviour)

    static constexpr int MIN_START_ANCHORS = 2;
    static constexpr int MIN_FINISH_ANCHORS = 1;
    // Extent assumed for a module without a usable length.
    static constexpr float DEFAULT_MODULE_LENGTH = 120.f;

    using Anchors = std::vector<std::shared_ptr<ModuleAnchorPoint>>;

    platform::Ref<ModuleConfig> Data;
    Anchors StartAnchorPoints;
    // Finish anchor i is the exit of alternative path i.
    Anchors FinishAnchorPoints;
    bool UseAnchors = false;
    // Spawn the track objects one filter per frame, else all at once.
    bool LoadWithCoroutine = false;
    bool UseDrawCallBatching = false;
    // By ModuleObjectType value; none until the first container is known.
    std::optional<std::map<int, platform::Ref<ModuleObjectContainer>>> Containers;
    platform::Ref<RunnerPerformanceChecker> PerformanceChecker;
    bool ShowGizmos = true;

    void Start() override;
    virtual void InstantiateAllModuleObjectsWithCoroutine();
    virtual void InstantiateAllModuleObjects();
    virtual platform::Routine InstantiateModuleObjects();
    virtual void LoadModuleObjectContainers();
    // Created when missing, as the module's first child.
    virtual ModuleObjectContainer* GetModuleObjectContainer(int moduleObjectType);
    // Takes the module apart one child per frame, then removes it.
    virtual void DestroyMe();
    virtual platform::Routine DestroyMeCoroutine();
    // With `checkPriority`, a filter below the current performance priority is skipped.
    virtual void InstantiateSingleModuleObjectFilter(platform::Transform* filterTransform,
                                                     bool checkPriority);
    virtual float GetMinZ() const;
    virtual float GetMaxZ() const;
};

}  // namespace PlexaRunnerEngine
