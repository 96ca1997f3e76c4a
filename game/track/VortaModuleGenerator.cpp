/*
 * Can load a level's module objects ahead of its start, spread over many frames. The routine goes
 * from the level's filters to their modules, from each module's prefab to its object filters, and
 * from those to the candidate prefabs. The base class's InitLevel runs at the end, so with
 * preloading on the level starts some frames after the call.
 */
#include "game/track/VortaModuleGenerator.h"

#include <algorithm>

#include "PlexaRunnerEngine/core/Debug.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "PlexaRunnerEngine/core/GameObjectUtils.h"
#include "PlexaRunnerEngine/track/ModuleObjectFilter.h"
#include "PlexaRunnerEngine/track/ModuleObjectProvider.h"
#include "PlexaRunnerEngine/track/ModulesManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(Vorta::VortaModuleGenerator, "Vorta.VortaModuleGenerator") {
    type.Field("PreloadAllEnvironmentMOs", &Vorta::VortaModuleGenerator::PreloadAllEnvironmentMOs);
    type.Field("MaxPreloadPerFrame", &Vorta::VortaModuleGenerator::MaxPreloadPerFrame);
}

namespace Vorta {

using PlexaRunnerEngine::GameManager;

void VortaModuleGenerator::InitLevel(const std::string& levelId) {
    if (PreloadAllEnvironmentMOs)
        StartRoutine(LoadAllMOSCoroutine(levelId));
    else
        ModuleGenerator::InitLevel(levelId);
}

// The id is taken by value because the routine outlives the call that starts it; a reference could
// dangle after the first wait.
platform::Routine VortaModuleGenerator::LoadAllMOSCoroutine(std::string levelId) {
    GameManager* game = GameManager::Instance();
    PlexaRunnerEngine::ModulesManager* modules = game ? game->ModulesManager() : nullptr;
    PlexaRunnerEngine::ModuleObjectProvider* provider =
        game ? game->ModuleObjectProvider() : nullptr;
    CurrentLevelRegion = 0;
    const Filters queue = GenerateFilterList(levelId);
    co_await platform::EndOfFrame{};
    // Zeroed again so that a change made while the list was built, or during the wait, does not
    // carry over.
    CurrentLevelRegion = 0;
    // At least 1, since the modulo below would otherwise divide by zero.
    const int perFrame = std::max(MaxPreloadPerFrame, 1);
    int loaded = 0;
    for (const auto& entry : queue) {
        if (entry->FixedModulesList.empty() || !modules) continue;
        const auto records = modules->GetModulesByFilter(entry.get());
        co_await platform::EndOfFrame{};
        for (const auto& record : records) {
            PlexaRunnerEngine::Module* prefab = record->Prefab();
            co_await platform::EndOfFrame{};
            if (!prefab || !provider) continue;
            const auto filters = PlexaRunnerEngine::GameObjectUtils::GetComponentsInHierarchy<
                PlexaRunnerEngine::ModuleObjectFilter>(prefab->gameObject(), true, false);
            co_await platform::EndOfFrame{};
            for (auto* filter : filters) {
                for (const auto& candidate : provider->GetModuleObjectsByFilter(filter)) {
                    // Asking for the prefab is the point of the loop; the result serves only the
                    // log line.
                    if (auto* cached = candidate->Prefab())
                        PlexaRunnerEngine::Debug::Log("[VortaModuleGenarator] Caching MO: " +
                                                      cached->gameObject()->name());
                    // The count runs on across modules: with a limit of 3 the routine waits after
                    // the 3rd, 6th and 9th candidate, whether or not each had a prefab.
                    if (++loaded % perFrame == 0) co_await platform::EndOfFrame{};
                }
            }
        }
    }
    // Reached even when the managers are missing and nothing was preloaded, so the level still
    // gets initialized.
    ModuleGenerator::InitLevel(levelId);
    co_await platform::EndOfFrame{};
}

}  // namespace Vorta
