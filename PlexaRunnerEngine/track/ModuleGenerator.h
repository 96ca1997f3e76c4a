#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlexaRunnerEngine/track/LevelData.h"
#include "PlexaRunnerEngine/track/Module.h"
#include "PlexaRunnerEngine/track/ModuleFilterData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

class LevelManager;
class ModuleObjectProvider;
class ModulesManager;
class PlayerController;

// Builds a level's track out of track modules, a few at a time, ahead of the running hero:
// a queue of entries from the level's regions, modules joined on their anchors, passed
// modules recycled, alternative paths and respawn modules.
class ModuleGenerator : public platform::Behaviour {
    PLATFORM_TYPE(ModuleGenerator, platform::Behaviour)

    static constexpr const char* LEVEL_MODULES_PARENT = "LevelModules";
    // Seconds between requesting a level's first modules and announcing the level ready.
    static constexpr double LEVEL_INIT_DELAY = 2.0;
    static platform::Event<std::shared_ptr<LevelData>> OnLevelInitFinished;

    using Filters = std::vector<std::shared_ptr<ModuleFilterData>>;

    int MinModulesThreshold = 2;
    // Oldest first; during a level's initial placement one slot per step, empty until placed.
    std::optional<std::vector<platform::Ref<Module>>> ActiveModules;
    Filters LevelFilterList;
    platform::Ref<PlexaRunnerEngine::ModuleObjectProvider> ModuleObjectProvider;
    bool ShowGUIButtons = true;
    int CurrentFilterIndex = 0;
    int CurrentLevelRegion = 0;
    std::shared_ptr<LevelData> CurrentLevelData;
    platform::Ref<platform::GameObject> ModulesParent;
    platform::Ref<PlexaRunnerEngine::PlayerController> Player;
    // Distance past the end of the oldest module at which the next pass runs.
    float OffsetToAutoGenerate = 0.f;
    float currentZ = 0.f;
    float minZ = 0.f;
    bool IsInitialized = false;
    // Set when a level's initial placement has finished; passes run only then.
    bool FirstModulesGenerated = false;
    platform::Ref<PlexaRunnerEngine::LevelManager> LevelManager;
    platform::Ref<PlexaRunnerEngine::ModulesManager> ModulesManager;
    bool IsLogEnabled = true;

    virtual void Init(bool forceLoad);
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    void Update() override;
    void OnGUI() override;
    virtual void InitLevel(const std::string& levelId);
    virtual void InitLevelFromLastModule(const std::string& levelId);
    virtual void InitLevel(const std::string& levelId, bool restartMinZ);
    virtual void CleanActiveModules();
    virtual float GetModulesLength() const;
    virtual platform::Routine GenerateNextModulesInit(bool restartMinZ, int alternativePathIndex);
    virtual void GenerateNextModules(int alternativePathIndex);
    virtual void GenerateAlternativePath(int alternativePathIndex);
    virtual void GenerateRespawnModule(const std::string& environment);
    virtual void GenerateRespawnModuleById(const std::string& moduleId);
    // `index` is the slot of ActiveModules the module fills, -1 to append it.
    virtual void InstantiateModule(std::shared_ptr<ModuleData> data, int alternativePathIndex,
                                   int index);
    virtual void InstantiateRespawnModule(std::shared_ptr<ModuleData> data);
    virtual platform::Routine InstantiateRespawnModuleCoroutine(std::shared_ptr<ModuleData> data);
    virtual platform::Routine InstantiateModuleCoroutine(std::shared_ptr<ModuleData> data,
                                                         int alternativePathIndex, int index);
    virtual platform::Vector3 GetPositionToInstantiatedModule(Module* newModule, Module* lastModule,
                                                              int alternativePathIndex, int index);
    virtual platform::Vector3 GetPositionToInstantiatedRespawnModule(Module* actualModule,
                                                                     Module* respawnModule);
    virtual void DestroyModule(Module* module);
    virtual Module* GetActiveModule(const Module* module) const;
    virtual Module* GetActiveModule(const std::string& moduleId) const;
    // The module under the hero.
    virtual Module* GetCurrentActiveModule() const;
    virtual Filters GenerateFilterList(const std::string& levelId);
    virtual Filters GenerateFilterList(const std::shared_ptr<LevelData>& level);
    // The first pass of `filter` over `moduleIds`; the passes after it wait in one
    // DeferredRepetitions entry.
    virtual Filters GetFixedModulesFilterList(const std::shared_ptr<ModuleFilterData>& filter,
                                              const std::vector<std::string>& moduleIds) const;
    virtual Filters GenerateFilterList(const std::shared_ptr<ModuleFilterData>& filter);
    virtual void InstantiateModulesParent();
    virtual void RaiseOnLevelInitFinished();
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    virtual void Log(const std::string& message) const;

  private:
    // One step of the queue; `slot` is -1 in a pass, the step number in the initial placement.
    // True when the queue moved to a new region and grew.
    bool QueueStep(int alternativePathIndex, int slot);
    // The queue entry at `index`; deferred repetitions there are first unfolded, in their place,
    // into their next pass.
    std::shared_ptr<ModuleFilterData> EntryAt(int index);
    void DropEmptySlots();
    // The z of the hero's mover.
    float HeroZ() const;
    // The ids a track can be built from: packaged modules whose templates stand on a floor.
    // Each id is judged once; a bad one is reported then and left out from then on.
    std::vector<std::string> PlaceableModules(const std::vector<std::string>& ids);
    bool IsPlaceable(const std::string& moduleId) const;

    platform::RoutineHandle initialPlacement_;
    // Counts level starts, so that a load finishing late knows its track is gone.
    int levelStarts_ = 0;
    std::map<std::string, bool> placeable_;
};

}  // namespace PlexaRunnerEngine
