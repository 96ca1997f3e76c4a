#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// The hero controller of the gameplay scene.
class PlayerController : public platform::Behaviour {
    PLATFORM_TYPE(PlayerController, platform::Behaviour)

    virtual void Init(bool forceInit);
    // Passes the pause flag to every active hero state.
    virtual void PauseGame(bool pause);
};

}  // namespace PlexaRunnerEngine
