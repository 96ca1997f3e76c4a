#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// Marks the camera that renders the UI canvases and hands it to the pop-up manager.
class UICamera : public platform::Behaviour {
    PLATFORM_TYPE(UICamera, platform::Behaviour)

    void Awake() override;
};

}  // namespace PlexaRunnerEngine
