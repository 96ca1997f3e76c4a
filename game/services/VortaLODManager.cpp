/*
 * Runs the framework's level-of-detail process with a second routine beside it that adds up frame
 * time and periodically unloads unused assets. Both start in StartLODProcess, and the routine ends
 * at the first frame end that finds IsStarted false.
 */
#include "game/services/VortaLODManager.h"

#include "platform/core/Resources.h"
#include "platform/core/TypeBuilder.h"
#include "platform/loop/Time.h"

PLATFORM_REGISTER(Vorta::VortaLODManager, "Vorta.VortaLODManager") {
    using Vorta::VortaLODManager;
    type.Field("TimeBetweenChecks", &VortaLODManager::TimeBetweenChecks);
    type.Field("CheckAllElementsOnEveryCheck", &VortaLODManager::CheckAllElementsOnEveryCheck);
    type.Field("PerformanceChecker", &VortaLODManager::PerformanceChecker);
    type.Field("TimeBetweenUnloads", &VortaLODManager::TimeBetweenUnloads);
}

namespace Vorta {

VortaLODManager* VortaLODManager::Instance() {
    return TakeOver<VortaLODManager>();
}

void VortaLODManager::RestoreFromPreviousInstance(VortaLODManager* manager) {
    // The previous manager is seen as the framework type, so TimeBetweenUnloads is not carried
    // over; its process is finished after its settings are copied.
    RetirePreviousInstances(manager, [manager](PlexaRunnerEngine::RunnerLODManager& previous) {
        manager->TimeBetweenChecks = previous.TimeBetweenChecks;
        manager->CheckAllElementsOnEveryCheck = previous.CheckAllElementsOnEveryCheck;
        manager->PerformanceChecker = previous.PerformanceChecker;
        previous.FinishLODProcess();
    });
}

void VortaLODManager::Init(bool forceInit) {
    // A second cleaning loop left running would share CurrentTimeFromLastUnload and make it count
    // twice as fast.
    StopAllRoutines();
    RunnerLODManager::Init(forceInit);
}

void VortaLODManager::StartLODProcess() {
    RunnerLODManager::StartLODProcess();
    StartRoutine(CleanProcess());
}

platform::Routine VortaLODManager::CleanProcess() {
    CurrentTimeFromLastUnload = 0.f;
    for (co_await platform::EndOfFrame{}; IsStarted; co_await platform::EndOfFrame{}) {
        CurrentTimeFromLastUnload += platform::Time::deltaTime();
        // With the default 15 s and frames of 0.02 s, about 750 frames pass before an unload.
        if (CurrentTimeFromLastUnload < TimeBetweenUnloads) continue;
        co_await platform::Resources::UnloadUnusedAssets();
        CurrentTimeFromLastUnload = 0.f;
    }
}

}  // namespace Vorta
