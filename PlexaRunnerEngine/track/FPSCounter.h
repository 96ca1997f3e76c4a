#pragma once

#include "platform/core/Behaviour.h"

namespace PlexaRunnerEngine {

// The frame-rate source: a smoothed frame time, turned into a rate in the GUI pass.
class FPSCounter : public platform::Behaviour {
    PLATFORM_TYPE(FPSCounter, platform::Behaviour)

    // Seconds.
    float deltaTime = 0.f;
    float FPS = 0.f;
    bool ShowCounter = true;

    void Awake() override { FPS = 0.f; }
    void Update() override;
    void OnGUI() override;
};

}  // namespace PlexaRunnerEngine
