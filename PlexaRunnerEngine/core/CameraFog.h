#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/MathTypes.h"

namespace PlexaRunnerEngine {

// Switches the scene's fog for the camera it sits on.
class CameraFog : public platform::Behaviour {
    PLATFORM_TYPE(CameraFog, platform::Behaviour)

    bool FogEnabled = false;
    float FogDensity = 0.003f;
    platform::Color FogColor{1.f, 1.f, 1.f, 1.f};

    void OnEnable() override { ApplyFog(); }
    void Start() override { ApplyFog(); }

  private:
    void ApplyFog() const;
};

}  // namespace PlexaRunnerEngine
