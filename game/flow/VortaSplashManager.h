#pragma once

#include "PlexaRunnerEngine/core/SplashManager.h"

namespace PlexaRunnerEngine {
class GameMode;
}

namespace Vorta {

// Decides where the player goes once the splash has started: the menu, or the intro story
// and the first level for a player who has never completed it.
class VortaSplashManager : public PlexaRunnerEngine::SplashManager {
    PLATFORM_TYPE(VortaSplashManager, PlexaRunnerEngine::SplashManager)

    static constexpr const char* FIRST_LEVEL_ID = "LVL_0001";
    static constexpr const char* FIRST_STORY_ID = "UI_Cinematic_00";

    // The framework's timed splash does not run here.
    void Init() override {}
    void OnEnable() override { BindEvents(); }
    void BindEvents() override;
    void UnBindEvents() override;
    void HandleOnSplashLoadingFinished(PlexaRunnerEngine::GameMode* gameMode);
    static void ContinueLoading();
};

}  // namespace Vorta
