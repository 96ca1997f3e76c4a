#pragma once

#include "PlexaRunnerEngine/track/RunnerLODManager.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// The game's level-of-detail manager, in the framework manager's place: while its process
// runs it also unloads the assets nothing references any more, TimeBetweenUnloads after the
// start and then after each unloading has completed. Elements are not bound by notice.
class VortaLODManager : public PlexaRunnerEngine::RunnerLODManager {
    PLATFORM_TYPE(VortaLODManager, PlexaRunnerEngine::RunnerLODManager)

  public:
    float TimeBetweenUnloads = 15.f;
    float CurrentTimeFromLastUnload = 0.f;

    static VortaLODManager* Instance();
    static void RestoreFromPreviousInstance(VortaLODManager* manager);

    // Stops any running process first.
    void Init(bool forceInit) override;
    void OnEnable() override {}
    void StartLODProcess() override;
    virtual platform::Routine CleanProcess();
};

}  // namespace Vorta
