#pragma once

#include "PlexaRunnerEngine/core/Singleton.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

// Loads the application configuration. The events are class-level, so listeners subscribe
// without holding the instance; each carries whether its step succeeded.
class ConfigManager : public Singleton<ConfigManager> {
    PLATFORM_TYPE(ConfigManager, Singleton<ConfigManager>)

    static platform::Event<bool> OnLocalDataLoaded;
    static platform::Event<bool> OnRemoteDataLoaded;
    static platform::Event<bool> OnConfigLoadFinished;

    bool IsInitialized = false;

    // A repeated call answers at once that the configuration has loaded.
    virtual void Init(bool forceInit);
    void OnEnable() override { BindEvents(); }
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}
    virtual void LoadLocalData();
    virtual void LoadRemoteData();
    virtual void RaiseOnLocalDataLoaded(bool success);
    virtual void RaiseOnRemoteDataLoaded(bool success);
    virtual void RaiseOnConfigLoadFinished(bool success);
};

}  // namespace PlexaRunnerEngine
