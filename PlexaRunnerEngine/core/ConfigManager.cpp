/*
 * Reports the progress of configuration loading through class-level events. A first or forced Init
 * runs LoadLocalData, which raises OnLocalDataLoaded; a repeated one raises OnConfigLoadFinished.
 * Subclasses change a step by overriding it.
 */
#include "PlexaRunnerEngine/core/ConfigManager.h"

#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::ConfigManager, "PlexaRunnerEngine.ConfigManager") {}

namespace PlexaRunnerEngine {

platform::Event<bool> ConfigManager::OnLocalDataLoaded;
platform::Event<bool> ConfigManager::OnRemoteDataLoaded;
platform::Event<bool> ConfigManager::OnConfigLoadFinished;

void ConfigManager::Init(bool forceInit) {
    if (IsInitialized && !forceInit) {
        RaiseOnConfigLoadFinished(true);
        return;
    }
    // Set before loading, so a listener that calls Init(false) during the event is answered at
    // once instead of starting another load.
    IsInitialized = true;
    LoadLocalData();
}

void ConfigManager::LoadLocalData() {
    RaiseOnLocalDataLoaded(true);
}

void ConfigManager::LoadRemoteData() {
    RaiseOnRemoteDataLoaded(true);
}

void ConfigManager::RaiseOnLocalDataLoaded(bool success) {
    OnLocalDataLoaded.Raise(success);
}

void ConfigManager::RaiseOnRemoteDataLoaded(bool success) {
    OnRemoteDataLoaded.Raise(success);
}

void ConfigManager::RaiseOnConfigLoadFinished(bool success) {
    OnConfigLoadFinished.Raise(success);
}

}  // namespace PlexaRunnerEngine
