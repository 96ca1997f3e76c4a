#pragma once

#include <vector>

#include "PlexaRunnerEngine/core/SplashGameMode.h"
#include "game/services/LoaderSpriteAtlas.h"
#include "game/services/SpriteAtlas.h"
#include "platform/loop/Routine.h"

namespace Vorta {

// The cold start: the configuration first, then the application's managers one per frame
// ending with the store; the mode reports its start once the store catalogue has loaded.
class VortaSplashGameMode : public PlexaRunnerEngine::SplashGameMode {
    PLATFORM_TYPE(VortaSplashGameMode, PlexaRunnerEngine::SplashGameMode)

    bool IsInitialized = false;
    // Nothing is loaded while this is empty, whatever LoadAtlas lists.
    std::vector<SpriteAtlas> RequiredAtlas;
    std::vector<LoaderSpriteAtlas> LoadAtlas;

    // Only the frame rate: the mode starts when it is enabled.
    void Awake() override;
    void OnEnable() override;
    void Init() override;
    void FinishGameMode() override {}
    void BindEvents() override;
    void UnBindEvents() override;
    void InitControllers() override;
    void HandleOnLocalDataLoaded(bool) override {}
    void HandleOnRemoteDataLoaded(bool) override {}
    // Whatever the configuration's outcome.
    void HandleOnConfigLoadFinished(bool success) override;
    virtual void HandleOnStoreLoadFinished(bool success);
    void LoadRequiredAtlas();

  private:
    platform::Routine InitControllersCoroutine();
};

}  // namespace Vorta
