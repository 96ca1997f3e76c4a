#pragma once

#include "PlexaRunnerEngine/core/ScoreManager.h"
#include "game/ui/hud/UICoinsController.h"

namespace Vorta {

// A run's coins refreshed every frame from its own score manager (0 without one). Only
// GetInitialValue looks a score manager up (the current run's, else the scene's first); the
// per-frame refresh uses the one set.
class UICoinsLiveController : public UICoinsController {
    PLATFORM_TYPE(UICoinsLiveController, UICoinsController)

  public:
    platform::Ref<PlexaRunnerEngine::ScoreManager> ScoreManager;

    void Update() override;
    virtual void UpdateAction(float deltaTime);
    // -1 when no score manager is found.
    float GetInitialValue() override;
    float CheckCurrentValue() override;
};

}  // namespace Vorta
