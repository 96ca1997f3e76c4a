/*
 * Builds the track ahead of the hero and removes modules already passed. InitLevel expands the
 * level's regions into a queue of entries, LevelFilterList, and a coroutine reserves and fills the
 * first slots. After that Update starts a pass whenever the hero's z exceeds minZ, and QueueStep
 * turns the entry at CurrentFilterIndex into an asynchronous module load. The loaded copy is
 * attached by its anchors to the module before it and joins ActiveModules. Init has to run before
 * InitLevel, because it fetches the managers that supply levels and module records.
 */
#include "PlexaRunnerEngine/track/ModuleGenerator.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/data/DataManager.h"
#include "PlexaRunnerEngine/hero/PlayerController.h"
#include "PlexaRunnerEngine/track/DeferredRepetitions.h"
#include "PlexaRunnerEngine/track/LevelManager.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "PlexaRunnerEngine/track/ModuleObjectType.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "platform/core/Require.h"
#include "platform/core/ResourceRequest.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeBuilder.h"
#include "platform/core/World.h"
#include "platform/log/Log.h"
#include "platform/loop/Gui.h"
#include "platform/math/Random.h"
#include "platform/physics/CharacterController.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ModuleGenerator, "PlexaRunnerEngine.ModuleGenerator") {
    using PlexaRunnerEngine::ModuleGenerator;
    type.Field("MinModulesThreshold", &ModuleGenerator::MinModulesThreshold);
    type.Field("ShowGUIButtons", &ModuleGenerator::ShowGUIButtons);
    type.Field("Player", &ModuleGenerator::Player);
    type.Field("OffsetToAutoGenerate", &ModuleGenerator::OffsetToAutoGenerate);
    type.Field("IsLogEnabled", &ModuleGenerator::IsLogEnabled);
}

namespace PlexaRunnerEngine {
namespace {

using Filter = std::shared_ptr<ModuleFilterData>;

// Z of a module placed with nothing to attach to, per initial slot.
constexpr float kUnattachedSlotSpacing = 120.f;

// The new entry shares the setting and the path records with the source filter, and owns just its
// id list and count. Changing a shared setting through an entry would therefore change the level's
// record too.
template <class Entry = ModuleFilterData>
Filter MakeEntry(const ModuleFilterData& filter, std::vector<std::string> ids, int repetitions) {
    auto entry = std::make_shared<Entry>();
    entry->ModuleSetting = filter.ModuleSetting;
    entry->AlternativePaths = filter.AlternativePaths;
    entry->OnlyOneFixedModule = filter.OnlyOneFixedModule;
    entry->RandomFixedModules = filter.RandomFixedModules;
    entry->FixedModulesList = std::move(ids);
    entry->Repetitions = repetitions;
    return entry;
}

platform::Vector3 AnchorIn(Module* module, ModuleAnchorPoint& anchor) {
    // The record is a temporary built from the module's component. It lives until the function
    // returns, which is long enough for the raw pointer passed on.
    auto data = module->Data ? module->Data->ToData() : nullptr;
    return anchor.GetAnchorPosition(data.get());
}

bool IsBranching(const Filter& entry) {
    return !entry->AlternativePaths.empty();
}

// Whether one of the template's filters places a floor: without one the hero falls through.
bool StandsOnAFloor(const Module& prefab, ModuleObjectProvider& provider) {
    for (ModuleObjectFilter* filter :
         prefab.gameObject()->GetComponentsInChildren<ModuleObjectFilter>(true)) {
        // The first candidate alone decides for a filter. A filter with no candidates, or whose
        // first one has no setting, does not count as a floor.
        const auto candidates = provider.GetModuleObjectsByFilter(filter);
        if (!candidates.empty() && candidates.front()->Setting &&
            candidates.front()->Setting->ObjectType == int(ModuleObjectType::Floor))
            return true;
    }
    return false;
}

}  // namespace

platform::Event<std::shared_ptr<LevelData>> ModuleGenerator::OnLevelInitFinished;

void ModuleGenerator::Init(bool /*forceLoad*/) {
    if (IsInitialized) return;
    // Set before the work starts, so a nested call during the managers' own Init returns at once.
    IsInitialized = true;
    CurrentFilterIndex = 0;
    CurrentLevelRegion = 0;
    CurrentLevelData = nullptr;
    ModulesParent = nullptr;
    InstantiateModulesParent();
    GameManager* registry = platform::Require(GameManager::Instance());
    PlexaRunnerEngine::DataManager* data = registry->DataManager();
    if (!data) data = platform::World::Current().FindObjectOfType<PlexaRunnerEngine::DataManager>();
    // The data manager is initialised ahead of the level, module and object managers. These may be
    // absent, and later uses check for that.
    if (data) data->Init(false);
    LevelManager = registry->LevelManager();
    ModulesManager = registry->ModulesManager();
    ModuleObjectProvider = registry->ModuleObjectProvider();
    if (LevelManager) LevelManager->Init(false);
    if (ModulesManager) ModulesManager->Init(false);
    if (ModuleObjectProvider) ModuleObjectProvider->Init(false);
    if (!Player) Player = platform::World::Current().FindObjectOfType<PlayerController>();
}

void ModuleGenerator::InstantiateModulesParent() {
    platform::GameObject* parent = platform::GameObject::Find(LEVEL_MODULES_PARENT);
    if (!parent) {
        parent = platform::GameObject::Create(LEVEL_MODULES_PARENT);
        parent->transform()->SetAsLastSibling();
    }
    ModulesParent = parent;
}

void ModuleGenerator::Update() {
    // FirstModulesGenerated holds passes back while the initial slots are still loading, when the
    // list contains empty entries.
    if (!Player || !FirstModulesGenerated) return;
    currentZ = HeroZ();
    if (currentZ > minZ) {
        Log("[ModuleGenerator] Instantiating Modules");
        GenerateNextModules(0);
    }
}

void ModuleGenerator::OnGUI() {
    if (!ShowGUIButtons) return;
    if (platform::Gui::Button({10.f, 10.f, 150.f, 50.f}, "Generate Next Modules"))
        GenerateNextModules(0);
    if (platform::Gui::Button({10.f, 70.f, 150.f, 50.f}, "Alternative Path 1"))
        GenerateAlternativePath(0);
    if (platform::Gui::Button({10.f, 130.f, 150.f, 50.f}, "Alternative Path 2"))
        GenerateAlternativePath(1);
}

// Needs a Player, which both callers check first. The position comes from the character controller
// found in the hero's hierarchy, and from the Player itself when there is none.
float ModuleGenerator::HeroZ() const {
    platform::GameObject* hero = Player->gameObject();
    auto* mover =
        GameObjectUtils::GetComponentInHierarchy<platform::CharacterController>(hero, true, true);
    return (mover ? mover->transform() : Player->transform())->position().z;
}

void ModuleGenerator::InitLevel(const std::string& levelId) {
    InitLevel(levelId, false);
}

void ModuleGenerator::InitLevelFromLastModule(const std::string& levelId) {
    InitLevel(levelId, true);
}

void ModuleGenerator::InitLevel(const std::string& levelId, bool /*restartMinZ*/) {
    // An empty id leaves the running track untouched. An id without a level does not: the old
    // modules go, the queue is empty, and the finished event is still raised, with no level data.
    if (levelId.empty()) {
        Debug::LogWarning("[ModuleGenerator] The level does not exist: " + levelId);
        return;
    }
    CurrentLevelData = LevelManager ? LevelManager->GetLevel(levelId) : nullptr;
    // A level in the same scene suspends the passes until its own first modules stand.
    FirstModulesGenerated = false;
    CleanActiveModules();
    // Must be reset before the queue is built, since GenerateFilterList starts reading at this
    // region.
    CurrentLevelRegion = 0;
    LevelFilterList = GenerateFilterList(CurrentLevelData);
    CurrentFilterIndex = 0;
    StopRoutine(initialPlacement_);
    // Loads begun for the old level compare this number after waiting and quit when it has
    // changed. It is raised before the new routine starts, so the new loads carry the new number.
    ++levelStarts_;
    initialPlacement_ = StartRoutine(GenerateNextModulesInit(true, 0));
}

void ModuleGenerator::CleanActiveModules() {
    if (!ActiveModules) {
        ActiveModules.emplace();
        return;
    }
    for (auto it = ActiveModules->rbegin(); it != ActiveModules->rend(); ++it)
        if (*it) platform::Object::Destroy((*it)->gameObject());
    ActiveModules->clear();
}

float ModuleGenerator::GetModulesLength() const {
    if (!ActiveModules) return 0.f;
    float length = 0.f;
    for (const auto& module : *ActiveModules)
        if (module && module->Data) length += module->Data->ModuleLength;
    return length;
}

platform::Routine ModuleGenerator::GenerateNextModulesInit(bool restartMinZ,
                                                           int alternativePathIndex) {
    // With 0 the first pass runs once the hero moves beyond z 0, and that pass then sets the real
    // limit.
    if (restartMinZ || !ActiveModules || ActiveModules->empty()) minZ = 0.f;
    // Replacing the list destroys no module. InitLevel has already done that through
    // CleanActiveModules.
    ActiveModules.emplace();
    for (int k = 0; k < MinModulesThreshold; ++k) {
        // The slot is reserved before its load is requested, so a module can take its own place
        // whichever load finishes first.
        ActiveModules->emplace_back();
        QueueStep(alternativePathIndex, k);
    }
    co_await platform::WaitForSeconds{LEVEL_INIT_DELAY};
    // A module that failed to load leaves no slot behind: the first pass requests another.
    DropEmptySlots();
    FirstModulesGenerated = true;
    RaiseOnLevelInitFinished();
}

// Handles one step of the queue. It returns true just when a new region's entries were appended,
// in which case no module has been requested yet and the caller should run another pass. In the
// other cases, including a skipped entry or a missing module, it returns false.
bool ModuleGenerator::QueueStep(int alternativePathIndex, int slot) {
    if (LevelFilterList.empty()) return false;
    if (CurrentFilterIndex < int(LevelFilterList.size())) {
        Filter entry = EntryAt(CurrentFilterIndex);
        if (entry->FixedModulesList.empty()) {
            if (!IsBranching(entry)) ++CurrentFilterIndex;
            return false;
        }
        // An endless entry of single modules is renewed here. With ids A and B at index 4, the
        // last of the queue, two single entries and a new endless entry are appended at 5 to 7,
        // and the index moves to 5. This relies on the endless entry being the last one, which
        // GenerateFilterList ensures by stopping there.
        if (entry->Repetitions < 0 && !entry->OnlyOneFixedModule) {
            Filters again = GetFixedModulesFilterList(entry, entry->FixedModulesList);
            if (!again.empty()) {
                LevelFilterList.insert(LevelFilterList.end(), again.begin(), again.end());
                entry = LevelFilterList[++CurrentFilterIndex];
            }
        }
        const auto& ids = entry->FixedModulesList;
        const std::string& id = ids[platform::Random::Range(0, int(ids.size()))];
        auto record = ModulesManager ? ModulesManager->GetModule(id) : nullptr;
        if (record) {
            Log("[ModuleGenerator] Generate Next Module: " + id);
            InstantiateModule(record, alternativePathIndex, slot);
        } else if (slot < 0) {
            Debug::LogWarning("[ModuleGenerator] Impossible to find module: " + id);
        } else {
            Debug::LogWarning("[ModuleGenerator] No Data for module: " + id);
        }
        // A positive count moves on even when the record was missing, so an unknown id cannot
        // block the queue. With 0 the index stays, and the same entry supplies a random module at
        // each step.
        if (entry->Repetitions > 0) ++CurrentFilterIndex;
        return false;
    }
    const Filter& last = LevelFilterList.back();
    // An endless entry needs no successor, and a branch waits until GenerateAlternativePath
    // appends the chosen path.
    if (last->Repetitions <= 0 || IsBranching(last)) return false;
    // Reached once the queue is used up, for example at the end of an alternative path. Regions
    // were read just up to the branch, so reading resumes with the one after it.
    ++CurrentLevelRegion;
    Log("[ModuleGenerator] Changing Region: " + std::to_string(CurrentLevelRegion));
    Filters next = GenerateFilterList(CurrentLevelData);
    LevelFilterList.insert(LevelFilterList.end(), next.begin(), next.end());
    return !next.empty();
}

void ModuleGenerator::GenerateNextModules(int alternativePathIndex) {
    Log("[ModuleGenerator] GenerateNextModules");
    if (!ActiveModules) ActiveModules.emplace();
    DropEmptySlots();
    int needed = MinModulesThreshold - int(ActiveModules->size());
    auto endOfFirst = [this]() {
        Module* first = ActiveModules->empty() ? nullptr : ActiveModules->front().Get();
        if (!first || !first->Data) {
            Debug::LogWarning("[ModuleGenerator] Invalid Module: " +
                              (first ? first->gameObject()->name() : std::string("none")));
            return 0.f;
        }
        return first->GetMinZ() + first->Data->ModuleLength;
    };
    // Modules are removed only while enough of them stand. With a threshold of 5 and 6 active,
    // needed is -1; if the hero has passed the first two, both go and needed ends at 1, so one
    // module is requested.
    if (needed <= 0) {
        const float hero = Player ? HeroZ() : currentZ;
        while (needed <= 0 && !ActiveModules->empty() && hero > endOfFirst()) {
            DestroyModule(ActiveModules->front().Get());
            ++needed;
        }
    }
    // A true result means that entries were added without a request, so a nested pass makes use of
    // them.
    for (int step = 0; step < needed; ++step)
        if (QueueStep(alternativePathIndex, -1)) GenerateNextModules(alternativePathIndex);
    // With nothing standing, minZ keeps its value, and Update can try again on the next frame.
    if (ActiveModules->empty()) return;
    Module* first = ActiveModules->front().Get();
    // The next pass waits until the hero is the offset beyond the end of the first module. A first
    // module starting at z 0 with length 40 and an offset of 10 gives 50.
    minZ = first && first->Data
               ? first->GetMinZ() + first->Data->ModuleLength + OffsetToAutoGenerate
               : OffsetToAutoGenerate;
}

// Unfolds one pass of a postponed repetition in place, so the index stays valid and now points at
// a usable entry. For ids A and B in order with 3 repetitions, the queue starts as A, B, deferred
// 2. Reaching the deferred entry turns it into A, B, deferred 1, and the last one into A, B. The
// index must lie within the queue.
Filter ModuleGenerator::EntryAt(int index) {
    Filter entry = LevelFilterList[index];
    if (!dynamic_cast<const DeferredRepetitions*>(entry.get())) return entry;
    Filters pass = GetFixedModulesFilterList(entry, entry->FixedModulesList);
    if (pass.empty()) return entry;
    LevelFilterList[index] = pass.front();
    LevelFilterList.insert(LevelFilterList.begin() + index + 1, pass.begin() + 1, pass.end());
    return LevelFilterList[index];
}

void ModuleGenerator::DropEmptySlots() {
    if (!ActiveModules) return;
    ActiveModules->erase(std::remove_if(ActiveModules->begin(), ActiveModules->end(),
                                        [](const auto& module) { return !module; }),
                         ActiveModules->end());
}

void ModuleGenerator::GenerateAlternativePath(int alternativePathIndex) {
    if (LevelFilterList.empty()) return;
    // A branch with a positive count is stepped over once its module is requested, leaving the
    // index past the end. In a queue of 4 the index 4 goes back to 3, the branch, whose paths are
    // needed here.
    if (CurrentFilterIndex >= int(LevelFilterList.size()))
        CurrentFilterIndex = int(LevelFilterList.size()) - 1;
    const Filter entry = EntryAt(CurrentFilterIndex);
    if (alternativePathIndex < 0 || alternativePathIndex >= int(entry->AlternativePaths.size()))
        return;
    Filters path = GenerateFilterList(entry->AlternativePaths[alternativePathIndex]);
    if (path.empty()) return;
    LevelFilterList.insert(LevelFilterList.end(), path.begin(), path.end());
    // The branch is the last entry when its path is appended, so the next index is the first entry
    // of that path.
    ++CurrentFilterIndex;
    GenerateNextModules(alternativePathIndex);
}

void ModuleGenerator::GenerateRespawnModule(const std::string& environment) {
    if (auto record =
            ModulesManager ? ModulesManager->GetRespawnModuleForEnvironment(environment) : nullptr)
        InstantiateRespawnModule(record);
}

void ModuleGenerator::GenerateRespawnModuleById(const std::string& moduleId) {
    if (auto record = ModulesManager ? ModulesManager->GetModule(moduleId) : nullptr)
        InstantiateRespawnModule(record);
}

void ModuleGenerator::InstantiateModule(std::shared_ptr<ModuleData> data, int alternativePathIndex,
                                        int index) {
    if (!ActiveModules) ActiveModules.emplace();
    if (data)
        StartRoutine(InstantiateModuleCoroutine(std::move(data), alternativePathIndex, index));
}

void ModuleGenerator::InstantiateRespawnModule(std::shared_ptr<ModuleData> data) {
    if (data) StartRoutine(InstantiateRespawnModuleCoroutine(std::move(data)));
}

// The record is taken by value so that the coroutine holds it across its waits, whatever happens
// to the caller's pointer.
platform::Routine ModuleGenerator::InstantiateModuleCoroutine(std::shared_ptr<ModuleData> data,
                                                              int alternativePathIndex, int index) {
    auto request = platform::Resources::LoadAsync<Module>(std::string(ModuleData::MODULE_RES_PATH) +
                                                          data->PrefabPath);
    // A module still loading when a new level starts belongs to the old track.
    const int levelStart = levelStarts_;
    co_await request;
    co_await platform::NextFrame{};
    if (levelStart != levelStarts_) co_return;
    auto* prefab = dynamic_cast<Module*>(request->asset());
    if (!prefab) {
        Debug::LogError("[ModuleGenerator] Unable to load module: " + data->Id + " -- " +
                        data->Serialize());
        co_return;
    }
    // Written on the shared template before each Instantiate, here and in the respawn coroutine,
    // so that neither inherits the other's setting. It is true for ordinary passes and false for
    // the reserved slots of a level start.
    prefab->LoadWithCoroutine = index == -1;
    Module* module = platform::Object::Instantiate(prefab);
    // Has to precede the positioning: an anchor with z -1 takes its value from the module length
    // copied here.
    if (module->Data) module->Data->FromData(data);
    module->gameObject()->SetName("Generated Module " + data->Id);
    if (ModulesParent) {
        module->transform()->SetParent(ModulesParent->transform());
        module->transform()->SetAsLastSibling();
    }
    module->gameObject()->SetActive(true);

    Module* previous = nullptr;
    if (!ActiveModules->empty()) {
        // During a level start the last slot is usually still empty, so slot 2 looks to slot 1
        // instead. In ordinary passes the index is -1 and the last module in the list is the
        // neighbour.
        previous = ActiveModules->back().Get();
        if (!previous && index > 0 && module->UseAnchors && index - 1 < int(ActiveModules->size()))
            previous = (*ActiveModules)[index - 1].Get();
    }
    platform::Vector3 position =
        GetPositionToInstantiatedModule(module, previous, alternativePathIndex, index);
    // With no neighbour the position is the origin, and the slot spreads the modules along z: slot
    // 2 goes to 240.
    if (!previous) position.z = float(std::max(index, 0)) * kUnattachedSlotSpacing;
    module->transform()->SetPosition(position);

    // Fills the reserved slot if it still exists and is empty; otherwise the module goes to the
    // end, as it does for index -1.
    if (index >= 0 && index < int(ActiveModules->size()) && !(*ActiveModules)[index])
        (*ActiveModules)[index] = module;
    else
        ActiveModules->emplace_back(module);
}

// Places the new module so that its start anchor meets the finish anchor of the last one. With the
// last module at z 100, its finish anchor at {3, 0, 40} and the new start anchor at {3, 0, 0}, the
// result is {0, 0, 140}.
platform::Vector3 ModuleGenerator::GetPositionToInstantiatedModule(Module* newModule,
                                                                   Module* lastModule,
                                                                   int alternativePathIndex,
                                                                   int /*index*/) {
    if (!lastModule || lastModule->FinishAnchorPoints.empty()) return platform::Vector3{0.f};
    const int last = int(lastModule->FinishAnchorPoints.size()) - 1;
    // The path index selects the exit, limited to those present: index 1 on a module with one
    // finish anchor uses that one.
    const auto& finish = lastModule->FinishAnchorPoints[std::clamp(alternativePathIndex, 0, last)];
    const platform::Vector3 base =
        lastModule->transform()->position() + AnchorIn(lastModule, *finish);
    if (!newModule || newModule->StartAnchorPoints.empty()) return base;
    const auto& starts = newModule->StartAnchorPoints;
    auto start = std::find_if(starts.begin(), starts.end(), [&](const auto& anchor) {
        return anchor && anchor->IsLeftAnchor == finish->IsLeftAnchor;
    });
    // When no start anchor has the same left flag, the first one serves.
    if (start == starts.end()) start = starts.begin();
    return base - AnchorIn(newModule, **start);
}

platform::Routine ModuleGenerator::InstantiateRespawnModuleCoroutine(
    std::shared_ptr<ModuleData> data) {
    auto request = platform::Resources::LoadAsync<Module>(std::string(ModuleData::MODULE_RES_PATH) +
                                                          data->PrefabPath);
    co_await request;
    co_await platform::NextFrame{};
    auto* prefab = dynamic_cast<Module*>(request->asset());
    Module* first =
        ActiveModules && !ActiveModules->empty() ? ActiveModules->front().Get() : nullptr;
    // Nothing stands to continue on: no respawn piece.
    if (!prefab || !first) co_return;
    prefab->LoadWithCoroutine = false;
    Module* module = platform::Object::Instantiate(prefab);
    if (module->Data) module->Data->FromData(data);
    module->gameObject()->SetName("Generated Respawn Module " + data->Id);
    module->transform()->SetParent(first->transform());
    module->transform()->SetAsLastSibling();
    module->gameObject()->SetActive(true);
    const platform::Vector3 offset = GetPositionToInstantiatedRespawnModule(first, module);
    // Only x and y come from the anchors; z is 0, so the piece sits at the origin of the first
    // module along the track. It is not added to ActiveModules and does not count towards the
    // threshold.
    module->transform()->SetLocalPosition({offset.x, offset.y, 0.f});
}

platform::Vector3 ModuleGenerator::GetPositionToInstantiatedRespawnModule(Module* actualModule,
                                                                          Module* respawnModule) {
    // A module without the anchors this needs puts the piece at its origin.
    if (!actualModule || !respawnModule || actualModule->StartAnchorPoints.empty() ||
        respawnModule->FinishAnchorPoints.empty() || !actualModule->StartAnchorPoints.front() ||
        !respawnModule->FinishAnchorPoints.front())
        return platform::Vector3{0.f};
    // The roles are reversed compared with ordinary modules: the finish anchor of the piece meets
    // the start anchor of the standing module.
    return AnchorIn(actualModule, *actualModule->StartAnchorPoints.front()) -
           AnchorIn(respawnModule, *respawnModule->FinishAnchorPoints.front());
}

void ModuleGenerator::DestroyModule(Module* module) {
    if (!module || !module->Data || module->Data->Id.empty()) return;
    // The lookup goes by id and returns the first match. GenerateNextModules passes the front
    // module, so the match is that very module even when its id occurs again further on.
    Module* active = GetActiveModule(module->Data->Id);
    if (active && ActiveModules) {
        auto it = std::find_if(ActiveModules->begin(), ActiveModules->end(),
                               [active](const auto& known) { return known.Get() == active; });
        ActiveModules->erase(it);
    }
    module->DestroyMe();
}

Module* ModuleGenerator::GetActiveModule(const Module* module) const {
    return module && module->Data ? GetActiveModule(module->Data->Id) : nullptr;
}

Module* ModuleGenerator::GetActiveModule(const std::string& moduleId) const {
    if (moduleId.empty() || !ActiveModules) return nullptr;
    for (const auto& module : *ActiveModules)
        if (module && module->Data && module->Data->Id == moduleId) return module.Get();
    return nullptr;
}

Module* ModuleGenerator::GetCurrentActiveModule() const {
    if (!ActiveModules) return nullptr;
    for (const auto& module : *ActiveModules)
        if (module && module->GetMinZ() <= currentZ && currentZ < module->GetMaxZ())
            return module.Get();
    return nullptr;
}

ModuleGenerator::Filters ModuleGenerator::GenerateFilterList(const std::string& levelId) {
    return GenerateFilterList(LevelManager ? LevelManager->GetLevel(levelId) : nullptr);
}

// Reads regions from CurrentLevelRegion on and leaves that field at the last one read. It stops
// after a region whose last entry is endless or branching, because what follows cannot be reached
// yet. If region 1 of three branches, the list covers regions 0 and 1, and region 2 waits for the
// chosen path to end.
ModuleGenerator::Filters ModuleGenerator::GenerateFilterList(
    const std::shared_ptr<LevelData>& level) {
    Filters list;
    if (!level || !level->Setting || !level->Setting->Regions) return list;
    const auto& regions = *level->Setting->Regions;
    for (int i = CurrentLevelRegion; i < int(regions.size()); ++i) {
        CurrentLevelRegion = i;
        Filters expanded = GenerateFilterList(regions[i]);
        list.insert(list.end(), expanded.begin(), expanded.end());
        if (!list.empty() && (list.back()->Repetitions <= 0 || IsBranching(list.back()))) break;
    }
    return list;
}

// A filter with fixed ids is expanded from these; otherwise the ids are those the module manager
// matches to the filter. Either way, modules that cannot be placed are removed first, and a filter
// left with none yields no entries.
ModuleGenerator::Filters ModuleGenerator::GenerateFilterList(const Filter& filter) {
    if (!filter) return {};
    if (!filter->FixedModulesList.empty())
        return GetFixedModulesFilterList(filter, PlaceableModules(filter->FixedModulesList));
    std::vector<std::string> ids;
    if (ModulesManager)
        for (const auto& record : ModulesManager->GetModulesByFilter(filter.get()))
            if (!record->Id.empty()) ids.push_back(record->Id);
    ids = PlaceableModules(ids);
    if (!IsBranching(filter)) return GetFixedModulesFilterList(filter, ids);
    if (ids.empty()) return {};
    // The level's own record stays as authored: the branch waits on a copy.
    auto branch = std::make_shared<ModuleFilterData>(*filter);
    // The ids are stored in the entry because QueueStep picks from this list and does not query
    // the manager again.
    branch->FixedModulesList = std::move(ids);
    return {branch};
}

std::vector<std::string> ModuleGenerator::PlaceableModules(const std::vector<std::string>& ids) {
    std::vector<std::string> placeable;
    for (const std::string& id : ids) {
        // Each id is judged at its first appearance and the verdict kept, so its template check
        // and warnings are not repeated. Order and duplicates in the input are preserved.
        auto [verdict, first] = placeable_.try_emplace(id, false);
        if (first) verdict->second = IsPlaceable(id);
        if (verdict->second) placeable.push_back(id);
    }
    return placeable;
}

bool ModuleGenerator::IsPlaceable(const std::string& moduleId) const {
    auto record = ModulesManager ? ModulesManager->GetModule(moduleId) : nullptr;
    if (!record) {
        platform::Log::Warning("[ModuleGenerator] Skipping a module that is not packaged: " +
                               moduleId);
        return false;
    }
    // A template that does not load is left to the module loading, which reports it.
    Module* prefab = record->Prefab();
    // Without an object provider the floor cannot be checked, and the module is accepted.
    if (prefab && ModuleObjectProvider && !StandsOnAFloor(*prefab, *ModuleObjectProvider)) {
        platform::Log::Warning("[ModuleGenerator] Skipping a module whose template has no floor: " +
                               moduleId);
        return false;
    }
    return true;
}

// Expands a filter into queue entries, where the count controls how QueueStep moves on. Ids A, B
// and C with 3 repetitions give one entry holding all three ids and a deferred 2 if only one
// module is wanted per pass; otherwise they give three single entries and a deferred 2.
ModuleGenerator::Filters ModuleGenerator::GetFixedModulesFilterList(
    const Filter& filter, const std::vector<std::string>& moduleIds) const {
    Filters entries;
    if (!filter || moduleIds.empty()) return entries;
    const int repetitions = filter->Repetitions;
    if (filter->OnlyOneFixedModule) {
        // Zero and negative counts both become 0, an entry that the queue never steps past by
        // itself.
        if (repetitions <= 0) return {MakeEntry(*filter, moduleIds, 0)};
        entries.push_back(MakeEntry(*filter, moduleIds, 1));
    } else {
        if (repetitions == 0) return entries;
        for (size_t j = 0; j < moduleIds.size(); ++j) {
            // Random picks are independent, so one pass can contain the same id twice and omit
            // another.
            const size_t pick = filter->RandomFixedModules
                                    ? size_t(platform::Random::Range(0, int(moduleIds.size())))
                                    : j;
            entries.push_back(MakeEntry(*filter, {moduleIds[pick]}, 1));
        }
        if (repetitions < 0) {
            // This closing entry keeps the full id list, from which QueueStep draws another pass
            // when it gets there.
            entries.push_back(MakeEntry(*filter, moduleIds, -1));
            return entries;
        }
    }
    // Only the first pass is made now: the queue grows with what is placed, not with the count.
    if (repetitions > 1)
        entries.push_back(MakeEntry<DeferredRepetitions>(*filter, moduleIds, repetitions - 1));
    return entries;
}

void ModuleGenerator::RaiseOnLevelInitFinished() {
    OnLevelInitFinished.Raise(CurrentLevelData);
}

void ModuleGenerator::Log(const std::string& message) const {
    if (IsLogEnabled) Debug::Log(message);
}

}  // namespace PlexaRunnerEngine
