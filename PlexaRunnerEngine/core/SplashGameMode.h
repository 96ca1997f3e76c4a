#pragma once

#include "PlexaRunnerEngine/core/GameMode.h"
#include "platform/loop/Event.h"

namespace PlexaRunnerEngine {

// The start-up phase: loads the configuration and the scene's data, and finishes on every
// loading event of the configuration, whatever it reports.
class SplashGameMode : public GameMode {
    PLATFORM_TYPE(SplashGameMode, GameMode)

    static platform::Event<> OnSplashLoadingStarted;
    static platform::Event<> OnSplashLoadingFinished;

    void StartGameMode() override;
    void FinishGameMode() override;
    void BindEvents() override;
    void UnBindEvents() override;
    void InitControllers() override;
    virtual void HandleOnLocalDataLoaded(bool success);
    virtual void HandleOnRemoteDataLoaded(bool success);
    virtual void HandleOnConfigLoadFinished(bool success);
};

}  // namespace PlexaRunnerEngine
