/*
 * Runs the start-up phase around the base game mode. InitControllers sets the configuration
 * loading, and the configuration's events come back through the handlers, which end the phase. The
 * two static events let others follow the phase from outside.
 */
#include "PlexaRunnerEngine/core/SplashGameMode.h"

#include "PlexaRunnerEngine/core/ConfigManager.h"
#include "PlexaRunnerEngine/core/GameManager.h"
#include "platform/core/TypeBuilder.h"

PLATFORM_REGISTER(PlexaRunnerEngine::SplashGameMode, "PlexaRunnerEngine.SplashGameMode") {}

namespace PlexaRunnerEngine {

platform::Event<> SplashGameMode::OnSplashLoadingStarted;
platform::Event<> SplashGameMode::OnSplashLoadingFinished;

void SplashGameMode::StartGameMode() {
    // Raised before the base call, so listeners hear of the start before anything the base sets
    // off.
    OnSplashLoadingStarted.Raise();
    GameMode::StartGameMode();
}

void SplashGameMode::FinishGameMode() {
    GameMode::FinishGameMode();
    // Raised last, so listeners run once the base has done its own finishing.
    OnSplashLoadingFinished.Raise();
}

void SplashGameMode::BindEvents() {
    GameMode::BindEvents();
    // These events are static and can outlive this object, so each subscription needs its
    // counterpart in UnBindEvents.
    ConfigManager::OnLocalDataLoaded.Subscribe(this, &SplashGameMode::HandleOnLocalDataLoaded);
    ConfigManager::OnRemoteDataLoaded.Subscribe(this, &SplashGameMode::HandleOnRemoteDataLoaded);
    ConfigManager::OnConfigLoadFinished.Subscribe(this,
                                                  &SplashGameMode::HandleOnConfigLoadFinished);
}

void SplashGameMode::UnBindEvents() {
    GameMode::UnBindEvents();
    ConfigManager::OnLocalDataLoaded.Unsubscribe(this, &SplashGameMode::HandleOnLocalDataLoaded);
    ConfigManager::OnRemoteDataLoaded.Unsubscribe(this, &SplashGameMode::HandleOnRemoteDataLoaded);
    ConfigManager::OnConfigLoadFinished.Unsubscribe(this,
                                                    &SplashGameMode::HandleOnConfigLoadFinished);
}

void SplashGameMode::InitControllers() {
    GameManager* registry = GameManager::Instance();
    // The configuration is started ahead of the base controllers; without a registry or
    // configuration manager only the base step runs.
    if (auto* config = registry ? registry->ConfigManager() : nullptr) config->Init(false);
    GameMode::InitControllers();
}

void SplashGameMode::HandleOnLocalDataLoaded(bool /*success*/) {
    FinishGameMode();
}

void SplashGameMode::HandleOnRemoteDataLoaded(bool /*success*/) {
    FinishGameMode();
}

void SplashGameMode::HandleOnConfigLoadFinished(bool /*success*/) {
    FinishGameMode();
}

}  // namespace PlexaRunnerEngine
