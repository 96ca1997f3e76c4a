#pragma once

#include <memory>

#include "game/flow/GameModeInitialData.h"
#include "platform/core/Behaviour.h"

namespace Vorta {

// Turns the run request into the switch to the gameplay mode, once per request.
class TapToRunController : public platform::Behaviour {
    PLATFORM_TYPE(TapToRunController, platform::Behaviour)

    // Guards against a second request before the hero runs.
    bool TapToRunEnabled = false;
    bool IsInitialized = false;

    virtual void Init();
    virtual void TapToRun(std::shared_ptr<GameModeInitialData> initialData);
};

}  // namespace Vorta
