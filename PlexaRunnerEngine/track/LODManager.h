#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"

namespace PlexaRunnerEngine {

// Switches the level of detail of its elements in a timed loop. T is the element type;
// Manager is the concrete manager, whose singleton state this is.
template <class T, class Manager>
class LODManager : public Singleton<Manager> {
    PLATFORM_TYPE(LODManager, Singleton<Manager>)

    bool IsStarted = false;

    bool IsInitialized() const { return isInitialized; }

    // Does not stop a running process.
    virtual void Init(bool /*forceInit*/) {
        isInitialized = true;
        IsStarted = false;
    }
    virtual void StartLODProcess() { IsStarted = true; }
    virtual void FinishLODProcess() {
        IsStarted = false;
        this->StopAllRoutines();
    }

  private:
    bool isInitialized = false;
};

}  // namespace PlexaRunnerEngine
