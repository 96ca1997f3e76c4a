#pragma once

#include "platform/core/Behaviour.h"
#include "platform/loop/Routine.h"

namespace PlexaRunnerEngine {

// The framework's splash: starts the scene's data and the configuration, one per frame, then
// moves on to the next scene after a while.
class SplashManager : public platform::Behaviour {
    PLATFORM_TYPE(SplashManager, platform::Behaviour)

    float TimeToChangeScene = 5.f;

    virtual void Init();
    void OnEnable() override;
    void OnDisable() override { UnBindEvents(); }
    virtual void BindEvents() {}
    virtual void UnBindEvents() {}

  private:
    platform::Routine Splash();
};

}  // namespace PlexaRunnerEngine
